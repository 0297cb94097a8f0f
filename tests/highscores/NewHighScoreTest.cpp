// Offering a score to the table: who is asked, what name goes in, the exchange sort, the save.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ScoresFixture.h"
#include "frmHiScores.h"

namespace {
// Starts with ten "No One" rows at 0, in the table and in the file, so a score of 1 is already
// enough to be asked for a name.
struct NewHighScore : ::testing::Test {
    ScoresFolder f;
    frmHiScores table;
    NewHighScore()
    {
        f.write(ResetFile());
        table.LoadScores();
    }
    // Replaces the first rows and leaves the others as they are. The list must not be longer than
    // the table.
    void setScores(std::initializer_list<ScoreEntry> rows)
    {
        std::copy(rows.begin(), rows.end(), table.Scores.begin());
    }
};
} // namespace

TEST_F(NewHighScore, OnlyAScoreAboveRowNineIsAskedForAndSaved)
{
    struct Case {
        int32_t row9, offered;
        bool asked;
    };
    // The score has to be above row 9, and an equal one is turned away.
    for (const Case c : {Case{50, 49, false}, Case{50, 50, false}, Case{50, 51, true}}) {
        table.Scores[9] = {"Nine", c.row9};
        // Brings the file in line with the changed row, so that a later difference can come only
        // from NewHighScore.
        table.SaveScores();
        const std::string before = f.bytes();
        InputRecorder input({"Eve"});
        table.NewHighScore(c.offered);
        EXPECT_EQ(input.prompts.size(), c.asked ? 1u : 0u) << c.offered;
        EXPECT_EQ(f.bytes() != before, c.asked) << c.offered;
        // Eve replaces row 9 and is then sorted to row 0 past the zero scores, which leaves a "No
        // One" in the last place.
        EXPECT_EQ(table.Scores[9].Name, c.asked ? "No One" : "Nine") << "the old row 9 is dropped, not kept";
        if (c.asked) {
            EXPECT_EQ(input.prompts[0], (std::pair<std::string, std::string>{"Enter Name:", "New High Score!"}));
        }
    }
}

TEST_F(NewHighScore, FirstEntryLeavesTheOldLastThreeBytesOfTheFile)
{
    InputRecorder input({"Ann"});
    table.NewHighScore(100);
    EXPECT_EQ(table.Scores[0], (ScoreEntry{"Ann", 100}));
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(table.Scores[i], (ScoreEntry{"No One", 0})) << i;
    // "Ann" is three letters shorter than the "No One" it replaces, so the content shrinks from
    // 130 to 127 bytes. The save writes over the start of the file without shortening it.
    const std::string content = AnnFirstContent();
    ASSERT_EQ(content.size(), 127u);
    EXPECT_EQ(f.bytes(), content + ResetFile().substr(127));
}

TEST_F(NewHighScore, EmptyAnswerIsAnonymousAndSpacesAreKept)
{
    // A character that Windows-1252 lacks becomes one question mark, and this holds for the emoji
    // too, although it takes several bytes in the source text.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Anonymous"}, {" ", " "}, {"  Al  ", "  Al  "}, {"Łukasz 😀", "?ukasz ?"},
    };
    int32_t score = 10;
    for (const auto& [answer, name] : cases) {
        InputRecorder input({answer});
        // The score goes up with each case, so the newest name is the one in row 0.
        table.NewHighScore(++score);
        EXPECT_EQ(table.Scores[0].Name, name) << answer;
    }
    // Reads the file back in a second table, which shows that the names were stored in the form in
    // which memory holds them.
    frmHiScores reloaded;
    reloaded.LoadScores();
    EXPECT_TRUE(f.messages.calls().empty()) << "a saved table always passes its checksum";
    EXPECT_EQ(reloaded.Scores, table.Scores);
}

TEST_F(NewHighScore, NewEntryGoesBelowItsEqualsAndTheSortCarriesOthersPast)
{
    setScores({{"a", 80}, {"b", 80}, {"first50", 50}, {"second50", 50}, {"c", 30}, {"d", 20}, {"e", 10},
               {"z1", 0}, {"z2", 0}, {"dropped", 0}, {"ten", 0}});
    InputRecorder input({"new"});
    table.NewHighScore(80);
    // The new entry takes row 9 from "dropped" and changes places with first50 in row 2. first50
    // is now in row 9, below second50, and takes row 4 from c. Then c, d and e each move down one
    // row in the same way, and z1 ends below z2. A stable sort would give another order.
    const std::vector<std::string> expected = {"a", "b", "new", "second50", "first50", "c", "d", "e", "z2", "z1", "ten"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(table.Scores[i].Name, expected[i]) << "row " << i;
}

TEST_F(NewHighScore, RowTenWithAHigherScoreMovesUpIntoTheTable)
{
    table.Scores[10] = {"ten", 500};
    table.Scores[9] = {"nine", 5};
    // The sort covers all eleven rows, so an entry that has no place on the screen can still rise
    // into the visible ten.
    table.sort();
    EXPECT_EQ(table.Scores[0], (ScoreEntry{"ten", 500}));
    EXPECT_EQ(table.Scores[1], (ScoreEntry{"nine", 5}));
    EXPECT_EQ(table.Scores[10].Score, 0);
}

TEST_F(NewHighScore, RealPromptCancelledIsAnonymousAndCannotOutgrowTheLength)
{
    int maxLength = 0;
    QString title, prompt;
    // No InputRecorder exists here, so the real dialog opens and blocks. The timer has to be set
    // first, so that it can work the dialog from within its event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        prompt = dialog->labelText();
        // 32767 is also the longest name the checksum can count, so a name typed here cannot make
        // the save fail by its length.
        maxLength = dialog->findChild<QLineEdit*>()->maxLength();
        // Text is typed before the cancel to show that it is thrown away and that the name does
        // not come from the edit field.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), "Typed then cancelled");
        dialog->reject();
    });
    table.NewHighScore(1);
    EXPECT_EQ(title, "New High Score!");
    EXPECT_EQ(prompt, "Enter Name:");
    EXPECT_EQ(maxLength, 32767);
    EXPECT_EQ(table.Scores[0], (ScoreEntry{"Anonymous", 1}));
}

TEST_F(NewHighScore, RealPromptTakesTheTypedName)
{
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The spaces at both ends must survive, as the prompt does not trim the answer.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), " Bo b ");
        QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    table.NewHighScore(7);
    EXPECT_EQ(table.Scores[0], (ScoreEntry{" Bo b ", 7}));
}
