/*
 * Reads and writes the comma-separated lines of the data files. The writer adds quoted
 * Windows-1252 strings and decimal numbers, with a comma before each item after the first on a
 * line and CR LF at the end of each line. The reader walks one line with a position and a
 * pending-comma flag; each read returns nothing on bad input. The file reader reads from a regular
 * file up to a size limit and tells a missing file apart from an unreadable one.
 */
#include "frontend/DataFileFormat.h"

#include "frontend/DataFileSystem.h"
#include "model/DataFileText.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <unistd.h>

namespace {
constexpr char Quote = '"';
constexpr char Comma = ',';

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Plain decimal with an optional leading minus, and nothing else.
std::optional<std::int64_t> ParseDecimal(QByteArrayView text)
{
    // Only an optional leading minus and digits are accepted. For example, "-42" gives -42, while
    // "+4", "4 2", "-" and "" give nothing.
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (negative)
        ++i;
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    // The bound is one past int32's maximum, so int32's minimum, -2147483648, still parses before
    // the caller's range check.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) // beyond every type a file holds; also stops overflow
            return std::nullopt;
    }
    return negative ? -value : value;
}
} // namespace

DataFileWriter& DataFileWriter::String(const QString& text)
{
    Separate();
    // Characters that would break a quoted item are replaced, not escaped. A double quote becomes
    // a single quote and any other such character becomes a space, so the reader can end the item
    // at the next quote.
    QString safe = text;
    for (QChar& c : safe)
        if (BreaksDataFileString(c.unicode()))
            c = c == QLatin1Char('"') ? QLatin1Char('\'') : QLatin1Char(' ');
    m_bytes.append(Quote).append(EncodeWindows1252(safe)).append(Quote);
    return *this;
}

DataFileWriter& DataFileWriter::Number(std::int64_t value)
{
    Separate();
    m_bytes.append(QByteArray::number(static_cast<qlonglong>(value)));
    return *this;
}

DataFileWriter& DataFileWriter::EndLine()
{
    m_bytes.append("\r\n");
    m_lineHasItems = false;
    return *this;
}

void DataFileWriter::Separate()
{
    if (m_lineHasItems)
        m_bytes.append(Comma);
    m_lineHasItems = true;
}

void DataLineReader::SkipBlanks()
{
    while (m_pos < m_line.size() && IsBlank(m_line[m_pos]))
        ++m_pos;
}

bool DataLineReader::EndItem()
{
    SkipBlanks();
    // After an item this returns true at end of line or after eating a comma, and false when
    // anything else follows. The pending flag marks an eaten comma, so a trailing empty item still
    // counts.
    m_commaPending = false;
    if (m_pos == m_line.size())
        return true;
    if (m_line[m_pos] != Comma)
        return false;
    ++m_pos;
    m_commaPending = true;
    return true;
}

std::optional<QByteArrayView> DataLineReader::UnquotedItem()
{
    SkipBlanks();
    // A consumed comma keeps the line open, so the empty item in "1," comes back as an empty view
    // rather than as nothing.
    if (m_pos == m_line.size() && !m_commaPending)
        return std::nullopt; // no item left on the line
    const qsizetype start = m_pos;
    while (m_pos < m_line.size() && m_line[m_pos] != Comma)
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && IsBlank(m_line[end - 1]))
        --end;
    EndItem();
    return m_line.sliced(start, end - start);
}

std::optional<QString> DataLineReader::String()
{
    SkipBlanks();
    if (m_pos < m_line.size() && m_line[m_pos] == Quote) {
        // There is no escaping: the item ends at the next quote, and a missing closing quote fails
        // the item.
        const qsizetype close = m_line.indexOf(Quote, m_pos + 1);
        if (close < 0)
            return std::nullopt;
        const QByteArrayView inside = m_line.sliced(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        // Anything after the closing quote other than blanks and a comma fails the item, as in
        // "ab"x.
        if (!EndItem())
            return std::nullopt;
        return DecodeWindows1252(inside);
    }
    const auto item = UnquotedItem();
    if (!item)
        return std::nullopt;
    return DecodeWindows1252(*item);
}

std::optional<std::int64_t> DataLineReader::Number(std::int64_t minimum, std::int64_t maximum)
{
    const auto item = UnquotedItem();
    if (!item)
        return std::nullopt;
    const auto value = ParseDecimal(*item);
    // Out-of-range values fail rather than being clamped; for example, 300 read as a Byte gives
    // nothing.
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

std::optional<std::uint8_t> DataLineReader::Byte()
{
    const auto v = Number(0, std::numeric_limits<std::uint8_t>::max());
    return v ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*v)) : std::nullopt;
}

std::optional<std::int16_t> DataLineReader::Integer16()
{
    const auto v = Number(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    return v ? std::optional<std::int16_t>(static_cast<std::int16_t>(*v)) : std::nullopt;
}

std::optional<std::int32_t> DataLineReader::Integer32()
{
    const auto v = Number(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return v ? std::optional<std::int32_t>(static_cast<std::int32_t>(*v)) : std::nullopt;
}

bool DataLineReader::AtEnd() const
{
    qsizetype p = m_pos;
    while (p < m_line.size() && IsBlank(m_line[p]))
        ++p;
    // Looks ahead without moving. A consumed trailing comma means an empty item is still due, so
    // the line is not at its end.
    return p == m_line.size() && !m_commaPending;
}

QList<QByteArrayView> SplitDataFileLines(QByteArrayView bytes)
{
    constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    // A UTF-8 byte order mark at the start is dropped.
    if (bytes.startsWith(ByteOrderMark))
        bytes = bytes.sliced(ByteOrderMark.size());
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.append(bytes.sliced(start, end - start));
        qsizetype next = end;
        // Any run of CRs and at most one LF ends a line. For example, "a\r\n\r\nb" gives "a", "",
        // "b", and a final line break adds no empty line.
        while (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n')
            ++next;
        start = next;
    }
    return lines;
}

DataFileRead ReadDataFile(const QString& path, qint64 maximumBytes)
{
    int error = 0;
    const int fd = OpenRegularFile(path, error);
    if (fd < 0) {
        // A missing file, or a path through something that is not a directory, is Missing with no
        // message; any other open error is Unreadable.
        if (error == ENOENT || error == ENOTDIR)
            return {DataFileReadStatus::Missing, {}, {}};
        return {DataFileReadStatus::Unreadable, {}, UnreadableFile(path)};
    }
    // The buffer is sized to the limit, so a longer file is cut off without an error, and a
    // negative limit reads nothing.
    QByteArray bytes(std::max<qint64>(maximumBytes, 0), Qt::Uninitialized);
    qsizetype done = 0;
    bool failed = false;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        failed = n < 0;
        // A count of zero is end of file; a negative count, other than EINTR, is a failure.
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    if (failed)
        return {DataFileReadStatus::Unreadable, {}, UnreadableFile(path)};
    // Drops the uninitialized tail past the bytes actually read.
    bytes.truncate(done);
    return {DataFileReadStatus::Read, bytes, {}};
}
