/*
 * Builds the Republican debate-win notice by passing the shared notice base its title, navy
 * backdrop, picture and message, with two empty strings in between. The two fields then point at
 * the base's picture and text widgets.
 */
#include "campaign/screens/frmRepublicanWinsDebate.h"

#include "assets/Pictures.h"

frmRepublicanWinsDebate::frmRepublicanWinsDebate(Toolkit& tools)
    : NoticeScreen(tools, {QStringLiteral("Republican Wins Debate"), Pictures::BackdropNavy,
                           QStringLiteral("picRepublicanWinsDebate"), Pictures::RepublicanWinsDebate, QString(),
                           QString(), QStringLiteral("lblTheRepublicanCandidateHasWonTheDebate"),
                           QStringLiteral("The Republican Candidate has won the debate!")}),
      picRepublicanWinsDebate(Picture), lblTheRepublicanCandidateHasWonTheDebate(Text)
{
}
