#pragma once

#include "frontend/DataFolderLock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The line format every data file of the game shares: one line per write, its
// items separated by commas; strings between double quotes and taken as they
// stand; numbers in plain decimal; every line ending in CR LF; text in
// Windows-1252, one byte a character.

// Builds a file's bytes line by line:
//
//   DataFileWriter w;
//   w.Number(1).EndLine();
//   w.String("Gov. Your Name Here").String("D").Number(306).EndLine();
class DataFileWriter {
public:
    // The format cannot carry a double quote inside a string, nor a line break:
    // a double quote is written as an apostrophe and a CR or LF as a blank, so
    // the file always reads back. Any other text is written as it stands.
    DataFileWriter& String(const QString& text);
    DataFileWriter& Number(std::int64_t value);
    DataFileWriter& EndLine();

    const QByteArray& Bytes() const { return m_bytes; }

private:
    void Separate();

    QByteArray m_bytes;
    bool m_lineHasItems = false;
};

// Reads the items of one line back in the order they were written. Every read
// returns nothing when the item is missing or not of the asked type; the
// caller then takes the file as damaged.
//
// Blanks before an item are skipped; a string that begins with a double quote
// ends at the next double quote; any other item ends at the next comma or the
// end of the line; the comma that ends an item is consumed with it.
class DataLineReader {
public:
    explicit DataLineReader(QByteArrayView line) : m_line(line) {}

    std::optional<QString> String();
    // A decimal whole number from minimum to maximum.
    std::optional<std::int64_t> Number(std::int64_t minimum, std::int64_t maximum);
    std::optional<std::uint8_t> Byte();
    std::optional<std::int16_t> Integer16();
    std::optional<std::int32_t> Integer32();

    // True when every item of the line has been read and no comma promised another.
    bool AtEnd() const;

private:
    // The raw text of the next unquoted item, with its trailing blanks cut.
    std::optional<QByteArrayView> UnquotedItem();
    void SkipBlanks();
    // Consumes the comma after an item; false when something else follows it.
    bool EndItem();

    QByteArrayView m_line;
    qsizetype m_pos = 0;
    bool m_commaPending = false;
};

// Splits a file's bytes into lines. A line ends at CR LF, at LF alone, at CR
// alone or at a run of CRs before an LF (CR CR LF), so a file whose line ends
// were changed by another program still reads line by line. A UTF-8 byte-order
// mark at the start is skipped. A last line without an ending still counts, an
// empty tail does not.
QList<QByteArrayView> SplitDataFileLines(QByteArrayView bytes);

// What reading a data file found.
enum class DataFileReadStatus {
    Read,      // Bytes holds the file, up to the limit asked
    Missing,   // nothing is at the path
    Unreadable // something is there but could not be read: keep it, never write over it unasked
};
struct DataFileRead {
    DataFileReadStatus Status = DataFileReadStatus::Missing;
    QByteArray Bytes;
    // Why an Unreadable file is, for a message: "<path> is a link, not a
    // file", else "<path> cannot be read". Empty otherwise.
    QString Error;
};

// Reads at most maximumBytes of a file. Only a regular file is read: a link,
// a FIFO, a device or a folder in the file's place is Unreadable, and the
// file is opened without waiting and looked at before anything is read, since
// a FIFO would wait for a writer forever. A reader must still check what it
// gets.
DataFileRead ReadDataFile(const QString& path, qint64 maximumBytes);

// How a write went: Error says why the file is not in place, and is empty
// when it is.
struct [[nodiscard]] DataFileWriteResult {
    QString Error;

    explicit operator bool() const { return Error.isEmpty(); }
};

// Files that belong together, written all or none.
struct DataFileContents {
    QString Path;
    QByteArray Bytes;
};

// The calls that give files their names, each returning 0 or the errno of
// its failure. Only tests give any: a write uses rename(2), link(2) and
// renameat2(2) with RENAME_NOREPLACE.
struct DataFileSeams {
    using Call = std::function<int(const QString& from, const QString& to)>;
    Call Rename;
    Call Link;
    Call RenameNoReplace;
};

// Writes files into the locked folder whole, all or none: every one is first
// written and synced beside its old file, under a temporary name of the game
// (the file's name, ".qor-writing-" and six letters or digits); only then are
// they put in place, in the order given. Every old file but the last keeps a
// second name meanwhile (".qor-kept-"), a hard link where this user may
// remove it again, else a copy written under a temporary name and named once
// whole. Should one fail to go in place, those before it get their old files
// back, so a reader never finds the new first file with the old second one
// but for the instant between two renames. When anything fails (a full disk,
// a file too large, a folder that cannot be written, something other than a
// regular file in a file's place) the old files stay and the result says
// why; an old file that cannot be put back stays for good under a name of
// its own (the file's name, ".qor-old-" and six letters or digits), which the
// result gives. A replaced file keeps its mode. Every write first removes
// what a killed write of the game left: every regular file under one of its
// temporary names, and an empty one at a name it gives for good (an old
// file's or a backup's, taken ahead where the folder has no safer way to
// name a file). No files: nothing is written.
DataFileWriteResult WriteDataFiles(const DataFolderLock& lock, const std::vector<DataFileContents>& files,
                                   const DataFileSeams& seams = {});
DataFileWriteResult WriteDataFile(const DataFolderLock& lock, const QString& path, const QByteArray& bytes);

// Keeps the whole file at path, byte for byte, beside it under the first
// name of path.bak, path.bak2, path.bak3, ... at which nothing is, not even
// a dangling link: the copy never goes through an existing name, so no
// earlier copy is written over and nothing is written outside the folder.
// It is a hard link where this user may remove it again, else a copy
// written beside under a temporary name and given its name once whole: by a
// rename that refuses to replace, a hard link, or where the folder has
// neither, by replacing an empty file made at the free name. A copy cut
// short never stays.
DataFileWriteResult WriteDataFileBackup(const DataFolderLock& lock, const QString& path,
                                        const DataFileSeams& seams = {});

// True for a name the game alone gives its temporary files in the data
// folder ("QORDATA0.QOR.qor-writing-tghaKB", "QORDATA0.QOR.qor-kept-tghaKB"),
// whole, and for no other name; not for the names of what it keeps for good
// ("QORDATA0.QOR.qor-old-tghaKB").
bool IsTemporaryDataFileName(const QString& fileName);
