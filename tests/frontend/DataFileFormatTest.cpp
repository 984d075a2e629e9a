#include "frontend/DataFileFormat.h"
#include "model/DataFileText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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
        // Past 64 bits: would wrap round to 1 and 0.
        {"18446744073709551617", 0},
        {"-18446744073709551616", 2},
        // ':' follows '9' in ASCII.
        {":", 2},
        {"1:", 0},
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
    // The empty item it promises is no number, but reads as an empty text.
    DataLineReader numbers("1, ");
    EXPECT_EQ(numbers.Byte(), 1);
    EXPECT_EQ(numbers.Integer32(), std::nullopt);
    DataLineReader texts("\"a\",");
    EXPECT_EQ(texts.String(), "a");
    EXPECT_EQ(texts.String(), "");
    EXPECT_TRUE(texts.AtEnd());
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

// A commit whose files cannot all go in place fails, says why and leaves
// every old file as it was: one already in place is put back, or removed
// again when there was none before.
TEST_F(DataFolder, ACommitWhoseRenameFailsSaysSoAndKeepsEveryOldFile)
{
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* what;
        std::vector<bool> existed; // per file, in commit order
        int failing;               // the rename that fails
    } rows[] = {
        {"the only file", {true}, 0},
        {"the last of two", {true, true}, 1},
        {"the last of two, the first new", {false, true}, 1},
        {"the first of two", {true, true}, 0},
    };
    const char* names[] = {"QORDATA0.QOR", "STORECAMP.QOR"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<DataFileContents> files;
        for (std::size_t i = 0; i < row.existed.size(); ++i) {
            QFile::remove(Path(names[i]));
            if (row.existed[i])
                WriteAll(Path(names[i]), QByteArray("old ") + names[i]);
            files.push_back({Path(names[i]), QByteArray("new ") + names[i]});
        }
        const QStringList before = Files();
        int renames = 0;
        const DataFileWriteResult written = WriteDataFiles(files, [&](const QString& from, const QString& to) {
            if (renames++ == row.failing)
                return EIO;
            return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
        });
        EXPECT_FALSE(written);
        EXPECT_TRUE(written.Error.contains(QString::fromLocal8Bit(std::strerror(EIO)))) << written.Error.toStdString();
        for (std::size_t i = 0; i < row.existed.size(); ++i) {
            if (row.existed[i])
                EXPECT_EQ(ReadAll(Path(names[i])), QByteArray("old ") + names[i]);
            else
                EXPECT_FALSE(QFile::exists(Path(names[i])));
        }
        EXPECT_EQ(Files(), before) << "nothing left beside them";
    }
}

// What a killed write left beside the game's files goes with the next write
// into the folder; nothing else does, whatever its name looks like.
TEST_F(DataFolder, TheNextWriteRemovesOnlyTheTemporaryFilesOfTheGamesOwnFiles)
{
    ASSERT_TRUE(dir.isValid());
    const QStringList leftovers = {"QORDATA0.QOR.tghaKB", "STORECAMP.QOR.a1B2c3", "QORCHRTF.QOR.zzzzzz",
                                   "QORCHRTA.QOR.bak2.Qw3rTy"};
    const QStringList kept = {"QORDATA0.QOR.tgha",   "QORDATA0.QOR.tghaKBx", "notes.txt.abcdef",
                              "QORDATAX.QOR.abcdef", "QORCHRTG.QOR.abcdef",  "qordata0.qor.abcdef"};
    for (const QString& name : leftovers + kept)
        WriteAll(Path(qPrintable(name)), "x");
    // A link and a folder of the pattern are not the game's leftovers either.
    ASSERT_TRUE(QFile::link(Path("notes.txt.abcdef"), Path("QORDATA1.QOR.linkkk")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("QORDATA2.QOR.folder"));

    ASSERT_TRUE(WriteDataFile(Path("QORCHRTE.QOR"), "0\r\n"));
    QStringList expected = kept + QStringList{"QORCHRTE.QOR", "QORDATA1.QOR.linkkk", "QORDATA2.QOR.folder"};
    expected.sort();
    QStringList files = Files();
    files.sort();
    EXPECT_EQ(files.join(' ').toStdString(), expected.join(' ').toStdString());
}

// A backup is the whole file as it stands, under a name at which nothing is:
// never an earlier copy, nor a link, dangling or not, so nothing outside the
// folder is ever written.
TEST_F(DataFolder, BackupsCopyTheWholeFileAndNeverGoThroughAnExistingName)
{
    ASSERT_TRUE(dir.isValid());
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString path = Path("QORCHRTE.QOR");
    const QString elsewhere = QDir(outside.path()).filePath("elsewhere");
    const QString dangling = QDir(outside.path()).filePath("not-yet");
    WriteAll(elsewhere, "someone else's");
    ASSERT_TRUE(QFile::link(dangling, path + ".bak"));
    ASSERT_TRUE(QFile::link(elsewhere, path + ".bak2"));
    WriteAll(path + ".bak3", "an earlier copy");

    QByteArray big(100'000, 'x');
    for (int i = 0; i < big.size(); i += 97)
        big[i] = char('0' + i % 10);
    for (const QByteArray& bytes : {big, QByteArray("second")}) {
        WriteAll(path, bytes);
        EXPECT_TRUE(WriteDataFileBackup(path));
    }
    EXPECT_EQ(ReadAll(path + ".bak4"), big) << "byte for byte, past any read limit";
    EXPECT_EQ(ReadAll(path + ".bak5"), "second");
    EXPECT_EQ(QFileInfo(path + ".bak").symLinkTarget(), dangling);
    EXPECT_FALSE(QFileInfo::exists(dangling)) << "nothing written through the dangling link";
    EXPECT_EQ(ReadAll(elsewhere), "someone else's");
    EXPECT_EQ(QFileInfo(path + ".bak2").symLinkTarget(), elsewhere);
    EXPECT_EQ(ReadAll(path + ".bak3"), "an earlier copy");
    EXPECT_EQ(ReadAll(path), "second") << "the file itself as it was";
    EXPECT_EQ(Files(), (QStringList{"QORCHRTE.QOR", "QORCHRTE.QOR.bak", "QORCHRTE.QOR.bak2", "QORCHRTE.QOR.bak3",
                                    "QORCHRTE.QOR.bak4", "QORCHRTE.QOR.bak5"}));
}

} // namespace
