// Each step writes a file in the scratch folder for the next; every tool runs with fixed
// seeds and without dither so the same inputs give the same bytes.
#include "Studio.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "Arranger.h"
#include "Jingle.h"
#include "RunProgram.h"

namespace radio {
namespace {

// Drives the external audio tools through files in the scratch folder. A song goes from score to
// MIDI file, raw WAV, mastered WAV and Ogg; a spoken line goes from speech to shaped voice, is
// mixed with the jingle if it is an ident, and is then encoded. Each step reports success as a
// bool and the chains stop at the first failure. MakeJingle has to run before any ident, because
// its WAV is an input there.
constexpr const char* kCaller = "longhaul_radiogen";
constexpr double kTailSeconds = 2.5;  // of reverb after the last beat

bool Run(const std::string& program, const std::vector<std::string>& args) {
    return tools::RunProgram(kCaller, program, args);
}

// Binary mode matters because MIDI bytes may include 0x0A, which text mode would expand on some
// platforms. If the file can't be opened, the write does nothing and the result is false.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Float output: FluidSynth dithers only when it writes 16-bit samples itself.
bool Render(const std::string& soundfont, const std::filesystem::path& midi,
            const std::filesystem::path& wav, int rate) {
    // With -i FluidSynth starts no interactive shell, so the run ends with the file instead of
    // waiting for commands. The soundfont comes before the MIDI file.
    return Run("fluidsynth",
               {"-n", "-i", "-q", "-R", "1", "-C", "1", "-g", "0.5", "-r", std::to_string(rate),
                "-O", "float", "-T", "wav", "-F", wav.string(), soundfont, midi.string()});
}

bool Sox(std::vector<std::string> args) {
    // These are global sox options, which belong ahead of the file names: no dither, repeatable
    // random numbers, and failure messages only. A leading -m from a caller still lands among
    // them.
    args.insert(args.begin(), {"-D", "-R", "-V1"});
    return Run("sox", args);
}

bool Encode(const std::filesystem::path& wav, const std::filesystem::path& ogg, uint32_t serial) {
    std::filesystem::create_directories(ogg.parent_path());
    return Run("oggenc",
               {"-Q", "-q", "3", "-s", std::to_string(serial), "-o", ogg.string(), wav.string()});
}

// Pads to two digits, so 1 becomes "01", the form that the clip names use.
std::string Number(std::size_t n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02zu", n);
    return text;
}

}  // namespace

bool Studio::MakeJingle() {
    const auto midi = scratch / "jingle.mid";
    // The jingle ends up as 22050 Hz mono, the same rate as the shaped voice, since sox mixes only
    // inputs of equal sample rate. The peak is set at -9 dB, well under the voice's -1.
    return WriteFile(midi, Jingle().Bytes()) &&
           Render(soundfont, midi, scratch / "jingle_stereo.wav", 22050) &&
           Sox({(scratch / "jingle_stereo.wav").string(), "-b", "16",
                (scratch / "jingle.wav").string(), "trim", "0", "2.4", "remix", "-", "highpass",
                "120", "gain", "-n", "-9"});
}

bool Studio::MakeSong(const Style& style, uint32_t serial) {
    const auto midi = scratch / (style.file + ".mid");
    const auto raw = scratch / (style.file + ".raw.wav");
    const auto master = scratch / (style.file + ".wav");
    // FluidSynth renders on until its last voice has faded out, seconds of near silence.
    std::vector<std::string> mastering{raw.string(),
                                       "-b",
                                       "16",
                                       master.string(),
                                       "trim",
                                       "0",
                                       std::to_string(FormSeconds(style) + kTailSeconds)};
    // The song's own effects go after the trim but before the compressor and the normalising gain,
    // so a lowpass can't leave the finished song below its target peak.
    mastering.insert(mastering.end(), style.colour.begin(), style.colour.end());
    // Gentle bus compression, then a peak one decibel under full scale and a last fade.
    for (const char* arg : {"compand", "0.01,0.3", "-60,-60,-24,-16,0,-9", "-3", "-90", "0.1",
                            "gain", "-n", "-1", "fade", "t", "0.02", "-0", "3"}) {
        mastering.push_back(arg);
    }
    // The fade in the chain lasts three seconds and the tail 2.5, so the fade-out starts half a
    // second before the form ends.
    return WriteFile(midi, Arrange(style).Bytes()) && Render(soundfont, midi, raw, 44100) &&
           Sox(mastering) && Encode(master, out / "Songs" / style.file, serial);
}

// The index counts from 0 and must be below the number of lines; it isn't checked here. File names
// count from 1.
bool Studio::MakeLocution(const Programme& programme, std::size_t index, uint32_t serial) {
    const Line& line = programme.lines[index];
    const std::string name = "locution_" + Number(index + 1);
    // The folder name is part of the scratch file's name, which keeps equally numbered lines of
    // two programmes apart.
    const auto spoken = scratch / (programme.folder + name + ".voice.wav");
    const auto shaped = scratch / (programme.folder + name + ".shaped.wav");
    const auto final = scratch / (programme.folder + name + ".wav");
    if (!Run("espeak-ng",
             {"-v", programme.voice, "-s", std::to_string(programme.wordsPerMinute), "-p",
              std::to_string(programme.pitch), "-w", spoken.string(), line.text})) {
        return false;
    }
    // Broadcast voice: no rumble, a presence lift, the top rolled off and levelled hard.
    std::vector<std::string> shaping{spoken.string(),
                                     "-r",
                                     "22050",
                                     "-c",
                                     "1",
                                     "-b",
                                     "16",
                                     shaped.string(),
                                     "highpass",
                                     "160",
                                     "lowpass",
                                     "5200",
                                     "equalizer",
                                     "3000",
                                     "1q",
                                     "4",
                                     "bass",
                                     "+3",
                                     "150",
                                     "compand",
                                     "0.005,0.12",
                                     "-60,-60,-28,-12,0,-5",
                                     "-4",
                                     "-90",
                                     "0.02",
                                     "gain",
                                     "-n",
                                     "-1"};
    // The jingle runs at 150 beats a minute, so its eighths last 0.2 seconds and the brass chord
    // falls at 0.8. Silence of 0.75 seconds brings the voice in just before it.
    if (line.ident) shaping.insert(shaping.end(), {"pad", "0.75", "0"});  // after the sting
    if (!Sox(shaping)) return false;
    std::vector<std::string> finishing;
    if (line.ident) {
        finishing = {"-m", (scratch / "jingle.wav").string(), shaped.string()};
    } else {
        finishing = {shaped.string()};
    }
    // Normalising comes last because mixing lowers each input's level.
    finishing.insert(finishing.end(),
                     {"-b", "16", final.string(), "pad", "0.1", "0.3", "gain", "-n", "-1"});
    return Sox(finishing) && Encode(final, out / programme.folder / (name + ".ogg"), serial);
}

}  // namespace radio
