// The song book is well formed and its arrangements are songs, not one bar looped.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Arranger.h"
#include "Chords.h"
#include "SongBook.h"

namespace {

using radio::Arrange;
using radio::SongBook;
using radio::Style;

// Checks the song data and the code that consumes it without running any audio tool. The fixture
// picks a song by index, so each one gets its own test for pattern shape and for what Arrange
// makes of it. The plain tests compare the songs with one another and pin down chord parsing and
// the MIDI byte layout.
class EachSong : public ::testing::TestWithParam<std::size_t> {
protected:
    const Style& song() const { return SongBook()[GetParam()]; }
};

TEST_P(EachSong, PatternsAndChordsAreWellFormed) {
    const Style& s = song();
    for (const std::string* bar : {&s.verseComp, &s.chorusComp, &s.verseBass, &s.chorusBass}) {
        EXPECT_EQ(bar->size(), 16u) << *bar;
    }
    EXPECT_EQ(s.verseMelody.size(), 32u);
    EXPECT_EQ(s.chorusMelody.size(), 32u);
    for (const radio::DrumPart& part : s.drums) {
        for (const std::string* bar : {&part.verse, &part.chorus}) {
            EXPECT_TRUE(bar->empty() || bar->size() == 16) << part.key << " " << *bar;
        }
    }
    for (const auto* chords : {&s.verseChords, &s.chorusChords}) {
        // Stops the test here, since an empty list would otherwise pass the name check below
        // without testing anything.
        ASSERT_FALSE(chords->empty());
        for (const std::string& name : *chords) EXPECT_TRUE(radio::IsChordName(name)) << name;
    }
    EXPECT_GE(radio::FormSeconds(s), 45.0);
    EXPECT_LE(radio::FormSeconds(s), 85.0);  // room for the reverb's tail under 90 s
}

// Every section has drums, bass and chords; verses and choruses carry the melody, and the
// chorus's melody is not the verse's.
TEST_P(EachSong, EverySectionIsPlayedAndTheMelodyMoves) {
    const Style& s = song();
    const auto notes = Arrange(s).NotesOn();
    int bar = 0;
    std::map<radio::SectionKind, std::set<int>> leadKeys;
    for (const radio::Section& section : s.form) {
        // Sections are laid end to end: after a four-bar intro, an eight-bar verse covers ticks
        // 7680 up to but not including 23040, at 1920 a bar.
        const int from = bar * radio::kBarTicks;
        const int to = (bar + section.bars) * radio::kBarTicks;
        std::set<int> channels;
        for (const auto& n : notes) {
            // NotesOn returns notes in the order they were added, not by time, so each section
            // scans the full list.
            if (n.tick < from || n.tick >= to) continue;
            channels.insert(n.channel);
            if (n.channel == radio::kLead) leadKeys[section.kind].insert(n.key);
        }
        // The pad isn't required, as a song may have none.
        for (int channel : {radio::kDrums, radio::kBass, radio::kChords}) {
            EXPECT_TRUE(channels.contains(channel)) << "bar " << bar << " channel " << channel;
        }
        bar += section.bars;
    }
    EXPECT_GE(leadKeys[radio::SectionKind::Verse].size(), 4u);
    EXPECT_GE(leadKeys[radio::SectionKind::Chorus].size(), 4u);
    // Compares sets of keys gathered over all sections of a kind, so two melodies using the same
    // notes in another order count as equal.
    EXPECT_NE(leadKeys[radio::SectionKind::Verse], leadKeys[radio::SectionKind::Chorus]);
}

// The upper bound is exclusive and must match the size of the book, because the fixture indexes
// without a check.
INSTANTIATE_TEST_SUITE_P(Book, EachSong, ::testing::Range<std::size_t>(0, 5));

TEST(SongBook, FiveSongsOfDistinctTempoAndSound) {
    ASSERT_EQ(SongBook().size(), 5u);
    std::set<std::string> files;
    std::set<int> leads;
    std::set<int> kitsAndChords;
    for (std::size_t i = 0; i < SongBook().size(); ++i) {
        const Style& a = SongBook()[i];
        files.insert(a.file);
        leads.insert(a.leadProgram);
        kitsAndChords.insert(a.chordProgram);
        for (std::size_t j = i + 1; j < SongBook().size(); ++j) {
            EXPECT_GE(std::abs(a.bpm - SongBook()[j].bpm), 4.0) << a.title;
        }
    }
    EXPECT_EQ(files.size(), 5u);
    EXPECT_EQ(leads.size(), 5u);
    EXPECT_EQ(kitsAndChords.size(), 5u);
}

TEST(Chords, NamesGiveRootAndQuality) {
    struct Case {
        const char* name;
        int root;
        std::vector<int> intervals;
    };
    // The 5 in "A5" means a power chord, not an octave, and "Cb" covers the wrap below zero.
    const Case cases[] = {{"A5", 9, {0, 7, 12}},         {"F#m", 6, {0, 3, 7}},
                          {"Bbmaj7", 10, {0, 4, 7, 11}}, {"E7", 4, {0, 4, 7, 10}},
                          {"Cb", 11, {0, 4, 7}},         {"Gm7", 7, {0, 3, 7, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const radio::Chord chord = radio::ParseChord(c.name);
        EXPECT_EQ(chord.root, c.root);
        EXPECT_EQ(chord.intervals, c.intervals);
    }
    // "Asus9" has a valid root, so it fails on its suffix; "c" fails because case matters.
    for (const char* bad : {"", "H", "Asus9", "c"}) EXPECT_FALSE(radio::IsChordName(bad)) << bad;
}

TEST(Midi, FileHasOneTrackWithDeltaTimesAndAnEnd) {
    radio::MidiScore score;
    score.Tempo(0, 120);
    score.Note(0, 0, 60, 100, 480);
    score.Note(0, 0, 64, 100, 680);  // ends 200 ticks after the first: a two-byte delta
    const std::string bytes = score.Bytes();
    ASSERT_EQ(bytes.substr(0, 4), "MThd");
    EXPECT_EQ(bytes.substr(14, 4), "MTrk");
    // Bytes 18 to 21 hold the track length; its low two are enough for a track this short.
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[20]) << 8 |
                                                 static_cast<unsigned char>(bytes[21]));
    EXPECT_EQ(bytes.size(), 22 + length);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), std::string("\xFF\x2F\x00", 3));
    // The delta of 200 is 0x81 0x48, followed by note-off on channel 0 (0x80) and key 64 (0x40).
    EXPECT_NE(bytes.find("\x81\x48\x80\x40", 0, 4), std::string::npos);
}

}  // namespace
