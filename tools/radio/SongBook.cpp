// The five songs: highway rock, lo-fi, country shuffle, synth-pop and bossa.
#include "SongBook.h"

namespace radio {
namespace {

using K = SectionKind;

// Holds the songs as plain data: each function fills one Style, and SongBook gathers them into one
// list that the generator and the tests walk. Scales are semitone offsets from keyRoot, while
// chords are names that Chords parses. Section lengths and bpm together fix a song's duration,
// which the tests hold between 45 and 85 seconds. The designators must stay in the order in which
// Style declares its fields, or the code won't compile.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
// Differs from major in its seventh, 10 instead of 11. On the rock song's root A (9) that is (9 +
// 10) % 12 = 7, a G natural, which agrees with the G5 chords there.
const std::vector<int> kMixolydian{0, 2, 4, 5, 7, 9, 10};
// Natural minor. On root 9 it yields pitch classes 9, 11, 0, 2, 4, 5 and 7, the same notes that
// the synth-pop chords Am, F, C and G are built from.
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};

// The form adds up to 40 bars, or 160 beats, which at 128 a minute last 75 seconds. The four verse
// chords go round twice in eight bars, whereas the eight chorus chords fill their section once. An
// empty drum string leaves that part out of the section: the closed hi-hat (42) plays in the verse
// and hands over to the ride (51) in the chorus.
Style HighwayRock() {
    return Style{
        .file = "song_01.ogg",
        .title = "Mile Marker Ninety",
        .bpm = 128,
        .swingTicks = 0,
        .swingEvery = 2,
        .drumKit = 16,       // power kit
        .chordProgram = 30,  // distortion guitar
        .bassProgram = 34,   // picked bass
        .leadProgram = 29,   // overdriven guitar
        .padProgram = 18,    // rock organ
        .keyRoot = 9,
        .scale = kMixolydian,
        .verseChords = {"A5", "A5", "G5", "D5"},
        .chorusChords = {"D5", "A5", "E5", "E5", "D5", "A5", "G5", "E5"},
        .verseComp = "x.o.x.o.x.o.x.o.",
        .chorusComp = "x-------x-----o-",
        .verseBass = "R.R.R.R.R.R.R.R.",
        .chorusBass = "R.R.R.R.O.O.F.F.",
        .verseMelody = "x-x-x---..x-x---x---x-x-x-------",
        .chorusMelody = "x---x---x-x-x---x-x-x-x-x-------",
        .drums = {{36, "x.....x.x.......", "x.....x.x.x....."},
                  {38, "....x.......x...", "....x.......x..."},
                  {42, "x.x.x.x.x.x.x.x.", ""},
                  {51, "", "x.o.x.o.x.o.x.o."}},
        .fill = {38, 48, 45, 43},
        .crash = 49,
        .melodyLow = 62,
        .melodyHigh = 84,
        .reverb = 40,
        .form = {{K::Intro, 4},
                 {K::Verse, 8},
                 {K::Chorus, 8},
                 {K::Verse, 8},
                 {K::Chorus, 8},
                 {K::Outro, 4}},
        .seed = 101,
        .colour = {},
    };
}

// Here 26 bars at 80 beats a minute make 78 seconds, the longest form in the book, so an extra
// section of four bars (12 seconds) would break the 85-second limit. The swing of 40 ticks is a
// third of a 120-tick step. The colour entries are sox arguments, an effect name followed by its
// parameter, and go into the mastering chain as they stand.
Style LoFi() {
    return Style{
        .file = "song_02.ogg",
        .title = "Rest Stop Rain",
        .bpm = 80,
        .swingTicks = 40,
        .swingEvery = 2,
        .drumKit = 8,       // room kit
        .chordProgram = 4,  // electric piano
        .bassProgram = 33,  // finger bass
        .leadProgram = 11,  // vibraphone
        .padProgram = 89,   // warm pad
        .keyRoot = 5,
        .scale = kMajor,
        .verseChords = {"Gm7", "C7", "Fmaj7", "Dm7"},
        .chorusChords = {"Bbmaj7", "Am7", "Gm7", "C7"},
        .verseComp = "x-------..o-----",
        .chorusComp = "x-----o---x-----",
        .verseBass = "R-----.RF---..T.",
        .chorusBass = "R---..F-R---.OF.",
        .verseMelody = "x--.x-x-----......x-x-x-x-------",
        .chorusMelody = "x-x-x---x---x---x-x-x-x---x-----",
        .drums = {{36, "x......x..x.....", "x......x..x..x.."},
                  {38, "....x.......x...", "....x.......x..."},
                  {42, "x.xgx.xgx.xgx.xg", "x.xgx.xgx.xgx.xg"}},
        .fill = {38, 0, 38, 38},
        .crash = 0,
        .melodyLow = 65,
        .melodyHigh = 84,
        .reverb = 70,
        .form = {{K::Intro, 2}, {K::Verse, 8}, {K::Chorus, 8}, {K::Verse, 4}, {K::Outro, 4}},
        .seed = 202,
        .colour = {"lowpass", "5500"},
    };
}

// The shuffle comes from the two swing fields: an off-beat eighth normally falls 240 ticks into
// the beat, and 80 more put it at 320, two thirds of 480, which is a triplet feel. With padProgram
// at -1 the song has no pad, so nothing may assume that every song uses that channel. The
// tambourine (54) joins for the chorus.
Style CountryShuffle() {
    return Style{
        .file = "song_03.ogg",
        .title = "Two Lane Sunday",
        .bpm = 112,
        .swingTicks = 80,
        .swingEvery = 4,
        .drumKit = 0,
        .chordProgram = 25,  // steel-string guitar
        .bassProgram = 32,   // upright bass
        .leadProgram = 110,  // fiddle
        .padProgram = -1,
        .keyRoot = 7,
        .scale = kMajor,
        .verseChords = {"G", "C", "G", "D", "G", "C", "D", "G"},
        .chorusChords = {"C", "G", "D", "G", "C", "G", "D", "D"},
        .verseComp = "x.o.x.o.x.o.x.o.",
        .chorusComp = "x-o-x-o-x-o-x-o-",
        .verseBass = "R...F...R...F...",
        .chorusBass = "R...F...R...F.A.",
        .verseMelody = "x-x-x---x-x-x---x---x-x-x-------",
        .chorusMelody = "x-x-x-x-x---x-x-x---x---x-------",
        .drums = {{36, "x.......x.......", "x.......x......."},
                  {38, "....x.......x...", "....x.......x..."},
                  {42, "x.x.x.x.x.x.x.x.", "x.x.x.x.x.x.x.x."},
                  {54, "", "....x.......x..."}},
        .fill = {38, 38, 38, 38},
        .crash = 49,
        .melodyLow = 67,
        .melodyHigh = 88,
        .reverb = 35,
        .form = {{K::Intro, 2},
                 {K::Verse, 8},
                 {K::Chorus, 8},
                 {K::Verse, 8},
                 {K::Chorus, 8},
                 {K::Outro, 2}},
        .seed = 303,
        .colour = {},
    };
}

// 36 bars at 118 beats a minute last about 73 seconds. The second verse has four bars, so it hears
// its four chords once instead of twice. The clap (39) stands where other songs have a snare, and
// the fill begins on it too.
Style SynthPop() {
    return Style{
        .file = "song_04.ogg",
        .title = "Neon Overpass",
        .bpm = 118,
        .swingTicks = 0,
        .swingEvery = 2,
        .drumKit = 25,       // drum machine
        .chordProgram = 90,  // polysynth
        .bassProgram = 38,   // synth bass
        .leadProgram = 80,   // square lead
        .padProgram = 88,    // new-age pad
        .keyRoot = 9,
        .scale = kMinor,
        .verseChords = {"Am", "F", "C", "G"},
        .chorusChords = {"F", "C", "G", "Am"},
        .verseComp = "x..x..x...x..x..",
        .chorusComp = "x-----x-x-----x-",
        .verseBass = "R.O.R.O.R.O.R.O.",
        .chorusBass = "R.R.O.R.R.R.O.R.",
        .verseMelody = "x-x-x-..x-x-x---x-x-x-..x-------",
        .chorusMelody = "x---x---x-x-x---x-x-x-x-x-------",
        .drums = {{36, "x...x...x...x...", "x...x...x...x..."},
                  {39, "....x.......x...", "....x.......x..."},
                  {42, "..x...x...x...x.", "x.x.x.x.x.x.x.x."},
                  {46, "", "..x...x...x...x."}},
        .fill = {39, 39, 50, 47},
        .crash = 49,
        .melodyLow = 64,
        .melodyHigh = 86,
        .reverb = 55,
        .form = {{K::Intro, 4},
                 {K::Verse, 8},
                 {K::Chorus, 8},
                 {K::Verse, 4},
                 {K::Chorus, 8},
                 {K::Outro, 4}},
        .seed = 404,
        .colour = {},
    };
}

// At 132 this is exactly 4 beats a minute from the rock song's 128, the smallest gap the tests
// allow, so neither tempo can move towards the other. Some chords leave the D major scale on
// purpose of harmony: E7 contains G sharp, and Gm7 contains B flat and F natural.
Style Bossa() {
    return Style{
        .file = "song_05.ogg",
        .title = "Estrada de Areia",
        .bpm = 132,
        .swingTicks = 0,
        .swingEvery = 2,
        .drumKit = 0,
        .chordProgram = 24,  // nylon guitar
        .bassProgram = 32,   // upright bass
        .leadProgram = 73,   // flute
        .padProgram = 49,    // slow strings
        .keyRoot = 2,
        .scale = kMajor,
        .verseChords = {"Dmaj7", "Dmaj7", "E7", "E7", "Em7", "A7", "Dmaj7", "A7"},
        .chorusChords = {"Gmaj7", "Gm7", "F#m7", "B7", "Em7", "A7", "Dmaj7", "A7"},
        .verseComp = "x..x..x...x..x..",
        .chorusComp = "x..x..x-..x..x-.",
        .verseBass = "R-----F-R-----F-",
        .chorusBass = "R-----F-R-----F-",
        .verseMelody = "x---x-x-x-----....x-x---x-x-----",
        .chorusMelody = "x-x-x-x-x---x---x-x-x---x-------",
        .drums = {{36, "x.....x.x.....x.", "x.....x.x.....x."},
                  {37, "x..x..x...x..x..", "x..x..x...x..x.."},
                  {70, "xoooxoooxoooxooo", "xoooxoooxoooxooo"},
                  {42, "", "..o...o...o...o."}},
        .fill = {37, 0, 37, 45},
        .crash = 0,
        .melodyLow = 69,
        .melodyHigh = 91,
        .reverb = 50,
        .form = {{K::Intro, 4},
                 {K::Verse, 8},
                 {K::Chorus, 8},
                 {K::Verse, 8},
                 {K::Chorus, 8},
                 {K::Outro, 4}},
        .seed = 505,
        .colour = {},
    };
}

}  // namespace

const std::vector<Style>& SongBook() {
    // Built on the first call and kept until exit, so references to its songs stay valid. The
    // order counts: main numbers the Ogg streams in list order, and moving a song changes the
    // serials of those it passes. A sixth entry also needs the tests' fixed count of five raised.
    static const std::vector<Style> songs{HighwayRock(), LoFi(), CountryShuffle(), SynthPop(),
                                          Bossa()};
    return songs;
}

}  // namespace radio
