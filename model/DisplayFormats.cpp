#include "model/DisplayFormats.h"

#include <QLocale>

namespace {
// QLocale::c() would drop the separators, and the user's locale would change them.
const QLocale& DisplayLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
}  // namespace

QString FormatPopularVotes(std::int32_t votes) { return DisplayLocale().toString(votes); }
