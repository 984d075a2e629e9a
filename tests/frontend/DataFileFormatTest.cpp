#include "frontend/DataFileFormat.h"
#include "frontend/DataFileWrite.h"
#include "model/DataFileText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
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

// Bytes 0x80 to 0x9F, where Windows-1252 is not Latin-1, character by
// character as the code page has them; its five undefined bytes read as the
// control characters of the same number.
TEST(Windows1252, TheThirtyTwoCharactersWhereItDiffersFromLatin1)
{
    const char16_t* const characters = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
    ASSERT_EQ(std::char_traits<char16_t>::length(characters), 32U);
    for (int i = 0; i < 32; ++i) {
        const unsigned char byte = static_cast<unsigned char>(0x80 + i);
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(byte));
        EXPECT_EQ(DecodeWindows1252(QByteArray(1, static_cast<char>(byte))), QString(QChar(characters[i])));
        EXPECT_EQ(EncodeWindows1252(QString(QChar(characters[i]))), QByteArray(1, static_cast<char>(byte)));
    }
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

    // One write into the folder, as the game makes it: under its lock.
    DataFileWriteResult Write(const QString& path, const QByteArray& bytes) const
    {
        const DataFolderLock lock(dir.path());
        return WriteDataFile(lock, path, bytes);
    }

    QTemporaryDir dir;
};

// The system's rename, for seams that act before or after it.
int RealRename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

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
                const DataFileWriteResult written = Write(path, row.bytes);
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
    // The game writes no links: a reader does not follow one.
    ASSERT_TRUE(QFile::link(Path("regular"), Path("link")));
    const struct {
        const char* name;
        DataFileReadStatus status;
    } rows[] = {
        {"regular", DataFileReadStatus::Read},
        {"missing", DataFileReadStatus::Missing},
        {"folder", DataFileReadStatus::Unreadable},
        {"fifo", DataFileReadStatus::Unreadable},
        {"dangling", DataFileReadStatus::Unreadable},
        {"link", DataFileReadStatus::Unreadable},
        // A regular file whose reading fails: the kernel refuses to read page 0.
        {"/proc/self/mem", DataFileReadStatus::Unreadable},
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
                _exit(Write(Path(name), "0\r\n").Error.contains("not a regular file") ? 0 : 1);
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
        const DataFolderLock lock(dir.path());
        DataFileSeams seams;
        seams.Rename = [&](const QString& from, const QString& to) {
            return renames++ == row.failing ? EIO : RealRename(from, to);
        };
        const DataFileWriteResult written = WriteDataFiles(lock, files, seams);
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

// A rename whose temporary file has gone is told by the file that went, not
// by the file in place, which is still there.
TEST_F(DataFolder, ARenameWhoseTemporaryFileIsGoneNamesIt)
{
    ASSERT_TRUE(dir.isValid());
    WriteAll(Path("QORDATA0.QOR"), "old");
    const DataFolderLock lock(dir.path());
    DataFileSeams seams;
    QString vanished;
    seams.Rename = [&](const QString& from, const QString& to) {
        vanished = from;
        QFile::remove(from);
        return RealRename(from, to);
    };
    const DataFileWriteResult written = WriteDataFiles(lock, {{Path("QORDATA0.QOR"), "new"}}, seams);
    EXPECT_EQ(written.Error.toStdString(),
              (QDir::toNativeSeparators(vanished) + ": " + std::strerror(ENOENT)).toStdString());
    EXPECT_EQ(ReadAll(Path("QORDATA0.QOR")), "old");
}

// When the old first file cannot be put back after the second failed to go
// in place, its last copy stays under a name of its own, the message says
// where, and no later write removes it.
TEST_F(DataFolder, AnOldFileThatCannotBePutBackStaysWhereTheMessageSays)
{
    ASSERT_TRUE(dir.isValid());
    WriteAll(Path("QORDATA3.QOR"), "the old save");
    WriteAll(Path("STORECAMP.QOR"), "the old list");
    int renames = 0;
    DataFileSeams seams;
    // The slot file goes in; the list and then the put-back fail.
    seams.Rename = [&](const QString& from, const QString& to) { return ++renames == 1 ? RealRename(from, to) : EIO; };
    {
        const DataFolderLock lock(dir.path());
        const DataFileWriteResult written = WriteDataFiles(
            lock, {{Path("QORDATA3.QOR"), "the new save"}, {Path("STORECAMP.QOR"), "the new list"}}, seams);
        ASSERT_FALSE(written);
        EXPECT_EQ(Files().filter(".qor-kept-"), QStringList()) << "no second name, which the next write removes";
        const QStringList kept = Files().filter(QRegularExpression(R"(^QORDATA3\.QOR\.qor-old-[A-Za-z0-9]{6}$)"));
        ASSERT_EQ(kept.size(), 1) << Files().join(' ').toStdString();
        EXPECT_EQ(ReadAll(Path(qPrintable(kept[0]))), "the old save");
        EXPECT_TRUE(written.Error.contains(
            QStringLiteral("kept as %1").arg(QDir::toNativeSeparators(Path(qPrintable(kept[0]))))))
            << written.Error.toStdString();
    }
    EXPECT_EQ(ReadAll(Path("STORECAMP.QOR")), "the old list");
    const QStringList before = Files();
    ASSERT_TRUE(Write(Path("QORDATA3.QOR"), "a later save"));
    EXPECT_EQ(Files(), before) << "the last copy of the old save outlives the next write";
}

// The most memory this process has held so far, in KiB (its peak resident
// set); 0 when the system does not say.
long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// Where no hard link can be made (a FAT stick, a network share), the old
// file's second name is a copy taken in pieces: a large damaged slot file
// does not pass through memory whole, and the copy puts it back byte for
// byte when the commit fails.
TEST_F(DataFolder, AnOldFileIsCopiedInPiecesWhereNoHardLinkCanBeMade)
{
    ASSERT_TRUE(dir.isValid());
    constexpr int Mebibytes = 24;
    QByteArray old;
    for (int i = 0; i < Mebibytes * 1024; ++i)
        old += QByteArray::number(i).leftJustified(1024, '.');
    WriteAll(Path("QORDATA3.QOR"), old);
    WriteAll(Path("STORECAMP.QOR"), "the old list");
    old.clear();
    old.squeeze();
    // A child, so the peak measured is this write's alone.
    EXPECT_EXIT(
        {
            const long before = PeakResidentKiB();
            const DataFolderLock lock(dir.path());
            DataFileSeams seams;
            seams.Link = [](const QString&, const QString&) { return EPERM; };
            int renames = 0;
            seams.Rename = [&](const QString& from, const QString& to) {
                return ++renames == 2 ? EIO : RealRename(from, to);
            };
            const DataFileWriteResult written = WriteDataFiles(
                lock, {{Path("QORDATA3.QOR"), "the new save"}, {Path("STORECAMP.QOR"), "the new list"}}, seams);
            const long grown = PeakResidentKiB() - before;
            std::fprintf(stderr, "peak grew by %ld KiB\n", grown);
            _exit(!written && before > 0 && grown < 8 * 1024 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    QByteArray expected;
    for (int i = 0; i < Mebibytes * 1024; ++i)
        expected += QByteArray::number(i).leftJustified(1024, '.');
    EXPECT_TRUE(ReadAll(Path("QORDATA3.QOR")) == expected) << "the old save is put back whole";
    EXPECT_EQ(ReadAll(Path("STORECAMP.QOR")), "the old list");
    EXPECT_EQ(Files(), (QStringList{"QORDATA3.QOR", "STORECAMP.QOR"}));
}

// A put-back undoes only what this write put in place: a file that took the
// place meanwhile (here put there as the second rename fails) stays.
TEST_F(DataFolder, APutBackLeavesAFileThisWriteDidNotPutThere)
{
    ASSERT_TRUE(dir.isValid());
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "over an old file" : "a new file");
        QFile::remove(Path("QORDATA3.QOR"));
        if (existed)
            WriteAll(Path("QORDATA3.QOR"), "the old save");
        int renames = 0;
        DataFileSeams seams;
        seams.Rename = [&](const QString& from, const QString& to) {
            if (++renames != 2)
                return RealRename(from, to);
            WriteAll(Path("elsewhere"), "a later save");
            return RealRename(Path("elsewhere"), Path("QORDATA3.QOR")) == 0 ? EIO : errno;
        };
        const DataFolderLock lock(dir.path());
        EXPECT_FALSE(WriteDataFiles(lock, {{Path("QORDATA3.QOR"), "new"}, {Path("STORECAMP.QOR"), "new"}}, seams));
        EXPECT_EQ(ReadAll(Path("QORDATA3.QOR")), "a later save");
        EXPECT_EQ(Files(), QStringList{"QORDATA3.QOR"});
    }
}

// Given no files, a write writes nothing and removes nothing.
TEST_F(DataFolder, AWriteOfNoFilesLeavesTheFolderAsItWas)
{
    ASSERT_TRUE(dir.isValid());
    WriteAll(Path("QORDATA0.QOR.qor-writing-Ab12Cd"), "a killed write's");
    const DataFolderLock lock(dir.path());
    EXPECT_TRUE(WriteDataFiles(lock, {}));
    EXPECT_EQ(Files(), QStringList{"QORDATA0.QOR.qor-writing-Ab12Cd"});
}

// A lock is for its own folder: a write or a backup of a file elsewhere under
// it is refused and writes nothing.
TEST_F(DataFolder, AWriteOutsideTheLockedFolderIsRefused)
{
    ASSERT_TRUE(dir.isValid());
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString elsewhere = QDir(other.path()).filePath("QORCHRTE.QOR");
    WriteAll(elsewhere, "damaged");
    const DataFolderLock lock(dir.path() + "/.");
    EXPECT_TRUE(WriteDataFile(lock, Path("QORCHRTA.QOR"), "0\r\n")) << "its own folder, however named";
    EXPECT_FALSE(WriteDataFile(lock, elsewhere, "0\r\n"));
    EXPECT_FALSE(WriteDataFileBackup(lock, elsewhere));
    EXPECT_EQ(ReadAll(elsewhere), "damaged");
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"QORCHRTE.QOR"});
}

// A replaced file keeps its mode, and so does an old file put back, whether
// its second name was a hard link or a copy.
TEST_F(DataFolder, AReplacedOrPutBackFileKeepsItsMode)
{
    ASSERT_TRUE(dir.isValid());
    for (const bool links : {true, false}) {
        for (const bool listFails : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (links ? "hard links" : "no hard links") << (listFails ? ", the list fails" : ""));
            for (const char* name : {"QORDATA0.QOR", "STORECAMP.QOR"}) {
                WriteAll(Path(name), "old");
                ASSERT_TRUE(QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner));
            }
            DataFileSeams seams;
            if (!links)
                seams.Link = [](const QString&, const QString&) { return EPERM; };
            seams.Rename = [&](const QString& from, const QString& to) {
                return listFails && to == Path("STORECAMP.QOR") ? EIO : RealRename(from, to);
            };
            const DataFolderLock lock(dir.path());
            EXPECT_EQ(static_cast<bool>(
                          WriteDataFiles(lock, {{Path("QORDATA0.QOR"), "new"}, {Path("STORECAMP.QOR"), "new"}}, seams)),
                      !listFails);
            for (const char* name : {"QORDATA0.QOR", "STORECAMP.QOR"}) {
                struct stat status {};
                ASSERT_EQ(::stat(QFile::encodeName(Path(name)).constData(), &status), 0);
                EXPECT_EQ(status.st_mode & 07777, 0600U) << name;
                EXPECT_EQ(ReadAll(Path(name)), listFails ? "old" : "new");
            }
        }
    }
}

// A backup is the whole file as it stands, under a name at which nothing is:
// never an earlier copy, nor a link, dangling or not, so nothing outside the
// folder is ever written. Where the folder has hard links it is one; where it
// has none it is a copy.
TEST_F(DataFolder, BackupsKeepTheWholeFileAndNeverGoThroughAnExistingName)
{
    ASSERT_TRUE(dir.isValid());
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString path = Path("QORCHRTE.QOR");
    const QString elsewhere = QDir(outside.path()).filePath("elsewhere");
    const QString dangling = QDir(outside.path()).filePath("not-yet");
    QByteArray big(100'000, 'x');
    for (int i = 0; i < big.size(); i += 97)
        big[i] = char('0' + i % 10);
    const auto inode = [](const QString& file) {
        struct stat status {};
        return ::lstat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : ino_t{0};
    };
    // As FAT through FUSE answers both calls that name a file without
    // replacing another.
    enum Folder { HardLinks, NoHardLinks, NeitherNamingCall };
    for (const Folder folder : {HardLinks, NoHardLinks, NeitherNamingCall}) {
        const bool links = folder == HardLinks;
        SCOPED_TRACE(folder == HardLinks     ? "hard links"
                     : folder == NoHardLinks ? "no hard links"
                                             : "neither a link nor a rename that refuses to replace");
        for (const QString& name : Files())
            QFile::remove(Path(qPrintable(name)));
        QFile::remove(elsewhere);
        WriteAll(elsewhere, "someone else's");
        ASSERT_TRUE(QFile::link(dangling, path + ".bak"));
        ASSERT_TRUE(QFile::link(elsewhere, path + ".bak2"));
        WriteAll(path + ".bak3", "an earlier copy");
        DataFileSeams seams;
        if (!links)
            seams.Link = [](const QString&, const QString&) { return EPERM; };
        if (folder == NeitherNamingCall)
            seams.RenameNoReplace = [](const QString&, const QString&) { return EINVAL; };
        for (const QByteArray& bytes : {big, QByteArray("second")}) {
            // The game replaces a chart by a new file, never in place.
            QFile::remove(path);
            WriteAll(path, bytes);
            const DataFolderLock lock(dir.path());
            EXPECT_TRUE(WriteDataFileBackup(lock, path, seams));
        }
        EXPECT_EQ(ReadAll(path + ".bak4"), big) << "byte for byte, past any read limit";
        EXPECT_EQ(ReadAll(path + ".bak5"), "second");
        EXPECT_EQ(inode(path + ".bak5") == inode(path), links) << "a hard link where the folder has them";
        EXPECT_EQ(QFileInfo(path + ".bak").symLinkTarget(), dangling);
        EXPECT_FALSE(QFileInfo::exists(dangling)) << "nothing written through the dangling link";
        EXPECT_EQ(ReadAll(elsewhere), "someone else's");
        EXPECT_EQ(QFileInfo(path + ".bak2").symLinkTarget(), elsewhere);
        EXPECT_EQ(ReadAll(path + ".bak3"), "an earlier copy");
        EXPECT_EQ(ReadAll(path), "second") << "the file itself as it was";
        EXPECT_EQ(Files(), (QStringList{"QORCHRTE.QOR", "QORCHRTE.QOR.bak", "QORCHRTE.QOR.bak2", "QORCHRTE.QOR.bak3",
                                        "QORCHRTE.QOR.bak4", "QORCHRTE.QOR.bak5"}));
    }
}

// A backup that cannot be given its name (no hard links, no rename that
// refuses to replace, and the rename that replaces failing too) fails, says
// why and leaves nothing behind.
TEST_F(DataFolder, ABackupThatCannotBeNamedLeavesNothing)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = Path("QORCHRTE.QOR");
    WriteAll(path, "damaged");
    DataFileSeams seams;
    seams.Link = [](const QString&, const QString&) { return EPERM; };
    seams.RenameNoReplace = [](const QString&, const QString&) { return EINVAL; };
    seams.Rename = [](const QString&, const QString&) { return EIO; };
    const DataFolderLock lock(dir.path());
    const DataFileWriteResult kept = WriteDataFileBackup(lock, path, seams);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(kept.Error.contains(QString::fromLocal8Bit(std::strerror(EIO)))) << kept.Error.toStdString();
    EXPECT_EQ(Files(), QStringList{"QORCHRTE.QOR"});
    EXPECT_EQ(ReadAll(path), "damaged");
}

// A backup copy that does not fit (a full disk; here a file-size limit) fails,
// says why and leaves no piece of itself under any name.
TEST_F(DataFolder, ABackupCopyCutShortByAFullDiskLeavesNothing)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = Path("QORCHRTE.QOR");
    const QByteArray damaged(4096, 'x');
    for (const bool renameRefusesToReplace : {true, false}) {
        SCOPED_TRACE(renameRefusesToReplace ? "no hard links" : "neither naming call");
        WriteAll(path, damaged);
        EXPECT_EXIT(
            {
                LimitFileSize(1024);
                DataFileSeams seams;
                seams.Link = [](const QString&, const QString&) { return EPERM; };
                if (!renameRefusesToReplace)
                    seams.RenameNoReplace = [](const QString&, const QString&) { return EINVAL; };
                const DataFolderLock lock(dir.path());
                const DataFileWriteResult kept = WriteDataFileBackup(lock, path, seams);
                std::fprintf(stderr, "error: [%s]\n", qPrintable(kept.Error));
                _exit(kept ? 0 : 1);
            },
            ::testing::ExitedWithCode(1), "error: \\[.+\\]");
        EXPECT_EQ(Files(), QStringList{"QORCHRTE.QOR"});
        EXPECT_EQ(ReadAll(path), damaged);
    }
}

// A backup killed as it takes its name ahead (a folder with neither naming
// call) leaves an empty file there and its whole copy under a temporary name;
// the next write removes both, and nothing that holds bytes.
TEST_F(DataFolder, AnEmptyBackupLeftByAKilledBackupGoesAtTheNextWrite)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = Path("QORCHRTE.QOR");
    WriteAll(path, "damaged");
    WriteAll(path + ".bak", "an earlier copy");
    EXPECT_EXIT(
        {
            DataFileSeams seams;
            seams.Link = [](const QString&, const QString&) { return EPERM; };
            seams.RenameNoReplace = [](const QString&, const QString&) { return EINVAL; };
            seams.Rename = [](const QString&, const QString&) -> int {
                ::raise(SIGKILL);
                return EIO;
            };
            const DataFolderLock lock(dir.path());
            (void)WriteDataFileBackup(lock, path, seams);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(Files().size(), 4) << Files().join(' ').toStdString();
    EXPECT_EQ(ReadAll(path + ".bak2"), "") << "only an empty file at the backup's name";
    EXPECT_EQ(Files().filter(".qor-writing-").size(), 1);
    ASSERT_TRUE(Write(Path("QORCHRTA.QOR"), "0\r\n"));
    EXPECT_EQ(Files(), (QStringList{"QORCHRTA.QOR", "QORCHRTE.QOR", "QORCHRTE.QOR.bak"}));
    EXPECT_EQ(ReadAll(path + ".bak"), "an earlier copy");
}

// Where no hard link can be made the old file's second name is a copy, which
// is written under a temporary name and named only once whole: a write killed
// before then leaves no piece under a kept name, and the next write leaves
// nothing of it.
TEST_F(DataFolder, AKeptCopyTakesItsNameOnlyOnceWhole)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray old(64 * 1024, 's');
    WriteAll(Path("QORDATA3.QOR"), old);
    WriteAll(Path("STORECAMP.QOR"), "the old list");
    for (const bool renameRefusesToReplace : {true, false}) {
        SCOPED_TRACE(renameRefusesToReplace ? "no hard links" : "neither naming call");
        EXPECT_EXIT(
            {
                DataFileSeams seams;
                seams.Link = [](const QString&, const QString&) { return EPERM; };
                // Killed at the first call that names a file.
                const auto killed = [](const QString&, const QString&) -> int {
                    ::raise(SIGKILL);
                    return EIO;
                };
                seams.Rename = killed;
                seams.RenameNoReplace = renameRefusesToReplace ? DataFileSeams::Call(killed)
                                                               : [](const QString&, const QString&) { return EINVAL; };
                const DataFolderLock lock(dir.path());
                (void)WriteDataFiles(lock, {{Path("QORDATA3.QOR"), "new"}, {Path("STORECAMP.QOR"), "new"}}, seams);
                _exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        for (const QString& kept : Files().filter(".qor-kept-"))
            EXPECT_TRUE(ReadAll(Path(qPrintable(kept))).isEmpty())
                << "at most the name taken ahead: " << kept.toStdString();
        const QStringList writing = Files().filter(".qor-writing-");
        EXPECT_TRUE(std::any_of(writing.begin(), writing.end(), [&](const QString& name) {
            return ReadAll(Path(qPrintable(name))) == old;
        })) << "the copy, whole, under a temporary name";
        ASSERT_TRUE(Write(Path("QORCHRTA.QOR"), "0\r\n"));
        EXPECT_EQ(Files(), (QStringList{"QORCHRTA.QOR", "QORDATA3.QOR", "STORECAMP.QOR"}));
        EXPECT_EQ(ReadAll(Path("QORDATA3.QOR")), old);
        QFile::remove(Path("QORCHRTA.QOR"));
    }
}

// Something other than a regular file in the file's place is refused without
// being opened for good: a FIFO does not make the backup wait for a writer.
TEST_F(DataFolder, ABackupOfAFifoIsRefusedWithoutWaiting)
{
    ASSERT_TRUE(dir.isValid());
    MakeFifo(Path("QORCHRTE.QOR"));
    EXPECT_EXIT(
        {
            EndIfHung();
            const DataFolderLock lock(dir.path());
            _exit(WriteDataFileBackup(lock, Path("QORCHRTE.QOR")).Error.contains("not a regular file") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Files(), QStringList{"QORCHRTE.QOR"});
}

} // namespace
