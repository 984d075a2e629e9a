/*
 * Builds the debate-win notice by handing NoticeScreen its title, navy backdrop, picture and
 * caption, with two fields left empty. It then binds its two pointers to the base's Picture and
 * Text.
 */
#include "campaign/screens/frmDemocratWinsDebate.h"

#include "assets/Pictures.h"

frmDemocratWinsDebate::frmDemocratWinsDebate(Toolkit& tools)
    : NoticeScreen(tools, {QStringLiteral("Democrat Wins Debate"), Pictures::BackdropNavy,
                           QStringLiteral("picDemocratWinsDebate"), Pictures::DemocratWinsDebate, QString(), QString(),
                           QStringLiteral("lblTheDemocraticCandidateHasWonTheDebate"),
                           QStringLiteral("The Democratic Candidate has won the debate!")}),
      picDemocratWinsDebate(Picture), lblTheDemocraticCandidateHasWonTheDebate(Text)
{
}
