#include "frontend/DataFileFormat.h"
#include "frontend/Windows1252.h"
#include "model/DataFileText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include <gtest/gtest.h>

namespace {

TEST(DataFileWriter, WritesItemsAsTheyStandWithCommasAndCrLf)
{
    DataFileWriter w;
    w.Number(1).EndLine();
    w.String(" a, b ").String("").Number(-32768).Number(2147483647).Number(0).EndLine();
    w.String(QStringLiteral("» » » » »  ")).EndLine();
    EXPECT_EQ(w.Bytes(), QByteArray("1\r\n\" a, b \",\"\",-32768,2147483647,0\r\n\"\xBB \xBB \xBB \xBB \xBB  \"\r\n"));
}

TEST(DataFileWriter, TextTheFormatCannotCarryIsReplacedSoTheLineReadsBack)
{
    DataFileWriter w;
    w.String(QStringLiteral("Bob \"Hat\"\r\nSmith \u4E2D \U0001F600")).Number(7).EndLine();
    EXPECT_EQ(w.Bytes(), QByteArray("\"Bob 'Hat'  Smith ? ?\",7\r\n"));
    const QList<QByteArrayView> lines = SplitDataFileLines(w.Bytes());
    ASSERT_EQ(lines.size(), 1);
    DataLineReader r(lines[0]);
    EXPECT_EQ(r.String(), QStringLiteral("Bob 'Hat'  Smith ? ?"));
    EXPECT_EQ(r.Integer16(), 7);
    EXPECT_TRUE(r.AtEnd());
}

TEST(DataLineReader, ReadsBackWhatTheWriterWrote)
{
    DataFileWriter w;
    w.String(" lead, and trail ")
        .String("")
        .String(QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ÿ"))
        .Number(-1)
        .Number(255)
        .Number(-32768)
        .Number(-2147483648LL)
        .EndLine();
    const QList<QByteArrayView> lines = SplitDataFileLines(w.Bytes());
    ASSERT_EQ(lines.size(), 1);
    DataLineReader r(lines[0]);
    EXPECT_EQ(r.String(), " lead, and trail ");
    EXPECT_EQ(r.String(), "");
    EXPECT_EQ(r.String(), QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ÿ"));
    EXPECT_EQ(r.Integer16(), -1);
    EXPECT_EQ(r.Byte(), 255);
    EXPECT_EQ(r.Integer16(), -32768);
    EXPECT_EQ(r.Integer32(), -2147483648LL);
    EXPECT_TRUE(r.AtEnd());
}

TEST(DataLineReader, SkipsBlanksBeforeItemsAndTakesUnquotedItemsToTheComma)
{
    DataLineReader r("  \"x\" ,  plain text , 42 ,\"y\"");
    EXPECT_EQ(r.String(), "x");
    EXPECT_EQ(r.String(), "plain text");
    EXPECT_EQ(r.Byte(), 42);
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.String(), "y");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.String(), std::nullopt); // nothing left on the line
}

TEST(DataLineReader, RefusesItemsNotOfTheAskedType)
{
    const struct {
        const char* line;
        int type; // 0 byte, 1 16-bit, 2 32-bit, 3 string
    } rows[] = {
        {"256", 0},
        {"-1", 0},
        {"32768", 1},
        {"-32769", 1},
        {"2147483648", 2},
        {"-2147483649", 2},
        {"+5", 2},
        {"1 000", 2},
        {"0x10", 2},
        {"1.5", 2},
        {"\"5\"", 2},
        {"-", 2},
        {"", 2},
        {"\"open", 3},
        {"\"a\"b", 3},
        {"", 3},
        {"99999999999999999999999", 2},
    };
    for (const auto& row : rows) {
        DataLineReader r(row.line);
        const bool read = row.type == 0   ? r.Byte().has_value()
                          : row.type == 1 ? r.Integer16().has_value()
                          : row.type == 2 ? r.Integer32().has_value()
                                          : r.String().has_value();
        EXPECT_FALSE(read) << row.line;
    }
}

TEST(DataLineReader, ATrailingCommaPromisesAnotherItem)
{
    DataLineReader r("1,");
    EXPECT_EQ(r.Byte(), 1);
    EXPECT_FALSE(r.AtEnd());
}

TEST(SplitDataFileLines, EndsLinesAtCrLfLfCrOrCrCrLfAndSkipsAByteOrderMark)
{
    const struct {
        QByteArray bytes;
        QList<QByteArray> lines;
    } rows[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb\r\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\xEF\xBB\xBF"
         "1\r\n\"\xBB\"\r\n",
         {"1", "\"\xBB\""}},
        {"\xBB\xBF"
         "1\r\n",
         {"\xBB\xBF"
          "1"}}, // only a whole mark is skipped
    };
    for (const auto& row : rows) {
        QList<QByteArray> got;
        for (QByteArrayView line : SplitDataFileLines(row.bytes))
            got.append(line.toByteArray());
        EXPECT_EQ(got, row.lines) << row.bytes.toStdString();
    }
}

TEST(Windows1252, EveryByteReadsBackToItself)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeWindows1252(all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x81), QChar(0x0081)); // undefined: read as the control of that number
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xBB), QChar(0x00BB));
    EXPECT_EQ(EncodeWindows1252(text), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("\u0080\u0100€")), QByteArray("??\x80"));
}

// The name boxes take exactly the characters this says a file keeps: every
// character of the 16-bit plane it accepts comes back from a written string
// item as it was, and every other one does not.
TEST(DataFileText, StorableIsExactlyWhatAStringItemGivesBack)
{
    int storable = 0;
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        const QString text = QStringLiteral("a") + c + QStringLiteral("b");
        DataFileWriter w;
        w.String(text).EndLine();
        const QList<QByteArrayView> lines = SplitDataFileLines(w.Bytes());
        ASSERT_EQ(lines.size(), 1) << "U+" << std::hex << u;
        DataLineReader in(lines.front());
        const std::optional<QString> back = in.String();
        ASSERT_TRUE(back && in.AtEnd()) << "U+" << std::hex << u;
        EXPECT_EQ(*back == text, CanStoreInDataFile(c.unicode())) << "U+" << std::hex << u;
        storable += CanStoreInDataFile(c.unicode()) ? 1 : 0;
    }
    // Windows-1252's 256 bytes less the double quote, CR and LF.
    EXPECT_EQ(storable, 253);
}

struct DataFolder : ::testing::Test {
    QString Path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }
    QStringList Files() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

// A write that does not fit (a full disk; here a file-size limit, which fails
// writes with EFBIG for root too) must report failure and leave the old file.
TEST_F(DataFolder, AWriteThatDoesNotFitKeepsTheOldFileAndSaysWhy)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = Path("QORCHRTE.QOR");
    const QByteArray old = "1\r\n\"Gov. Old\",\"D\",300,1,1\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        bool fits;
    } rows[] = {
        {"within the limit", "0\r\n", true},
        {"past the limit", QByteArray(600, 'x'), false},
        {"far past the limit", QByteArray(100'000, 'x'), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WriteAll(path, old);
        EXPECT_EXIT(
            {
                LimitFileSize(64);
                const DataFileWriteResult written = WriteDataFile(path, row.bytes);
                std::fprintf(stderr, "error: [%s]\n", qPrintable(written.Error));
                _exit(written ? 0 : 1);
            },
            ::testing::ExitedWithCode(row.fits ? 0 : 1), row.fits ? "error: \\[\\]" : "error: \\[.+\\]");
        EXPECT_EQ(ReadAll(path), row.fits ? row.bytes : old);
        EXPECT_EQ(Files(), QStringList{"QORCHRTE.QOR"}) << "no temporary file left behind";
    }
}

TEST_F(DataFolder, OnlyARegularFileIsReadAndNothingElseIsWrittenOver)
{
    ASSERT_TRUE(dir.isValid());
    WriteAll(Path("regular"), "1\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    MakeFifo(Path("fifo"));
    ASSERT_TRUE(QFile::link(Path("nowhere"), Path("dangling")));
    // A regular file whose reading fails: the kernel refuses to read page 0.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Path("unreadable")));
    const struct {
        const char* name;
        DataFileReadStatus status;
    } rows[] = {
        {"regular", DataFileReadStatus::Read},        {"missing", DataFileReadStatus::Missing},
        {"folder", DataFileReadStatus::Unreadable},   {"fifo", DataFileReadStatus::Unreadable},
        {"dangling", DataFileReadStatus::Unreadable}, {"unreadable", DataFileReadStatus::Unreadable},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // In a child, so that a read that waits on the FIFO fails the test
        // rather than hanging it.
        EXPECT_EXIT(
            {
                EndIfHung();
                const DataFileRead read = ReadDataFile(Path(row.name), 100);
                _exit(read.Status == row.status && (read.Status != DataFileReadStatus::Read || read.Bytes == "1\r\n")
                          ? 0
                          : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    for (const char* name : {"folder", "fifo"}) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(
            {
                EndIfHung();
                _exit(WriteDataFile(Path(name), "0\r\n").Error.contains("not a regular file") ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    EXPECT_TRUE(IsFifo(Path("fifo")));
}

TEST_F(DataFolder, BackupsNeverWriteOverAnEarlierOne)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = Path("QORCHRTE.QOR");
    EXPECT_TRUE(WriteDataFileBackup(path, "first"));
    EXPECT_TRUE(WriteDataFileBackup(path, "second"));
    EXPECT_TRUE(WriteDataFileBackup(path, "third"));
    EXPECT_EQ(ReadAll(path + ".bak"), "first");
    EXPECT_EQ(ReadAll(path + ".bak2"), "second");
    EXPECT_EQ(ReadAll(path + ".bak3"), "third");
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
