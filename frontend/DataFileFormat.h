#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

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
