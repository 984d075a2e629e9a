/*
 * Maps each listed resource path to a function that draws its picture. Entries that need an
 * argument wrap their renderer in a lambda, so nothing is drawn until Render is called.
 * PictureFileName turns a resource path into its file name by dropping the prefix.
 */
#include "PictureCatalog.h"

#include "EventPictures.h"
#include "Palette.h"
#include "PartyPictures.h"
#include "ProgramIcon.h"
#include "TitlePictures.h"
#include "assets/Pictures.h"

#include <cstring>

std::vector<PictureRecipe> AllPictureRecipes()
{
    using namespace Pictures;
    return {
        {QorIllustration, RenderQorIllustration},
        {TrademarkMarkLetters, [] { return RenderTrademarkMark(Palette::White); }},
        {TrademarkMarkTitle, [] { return RenderTrademarkMark(QColor(255, 255, 192)); }},
        {TitleFlagFrame1, [] { return RenderTitleFlagFrame(1); }},
        {TitleFlagFrame2, [] { return RenderTitleFlagFrame(2); }},
        {DemocratWinsDebate, [] { return RenderDebateWinnerPicture(Animal::Donkey); }},
        {RepublicanWinsDebate, [] { return RenderDebateWinnerPicture(Animal::Elephant); }},
        {HospitalStay, RenderHospitalStayPicture},
        {MustFundRaise, RenderMustFundRaisePicture},
        {SlanderNewspaper, RenderSlanderNewspaperPicture},
        {DiscreteOpportunity, RenderDiscreteOpportunityPicture},
        {BustedFrame1, [] { return RenderBustedFrame(1); }},
        {BustedFrame2, [] { return RenderBustedFrame(2); }},
        {NationalDebateOffer, RenderNationalDebateOfferPicture},
        {DemocraticCandidate, [] { return RenderCandidatePicture(Animal::Donkey); }},
        {RepublicanCandidate, [] { return RenderCandidatePicture(Animal::Elephant); }},
        {DemocratElected, [] { return RenderElectedPicture(Animal::Donkey); }},
        {RepublicanElected, [] { return RenderElectedPicture(Animal::Elephant); }},
        {NoneElected, [] { return RenderElectedPicture(std::nullopt); }},
        {ProgramIcon16, [] { return RenderProgramIcon(16); }},
        {ProgramIcon32, [] { return RenderProgramIcon(32); }},
        {ProgramIcon48, [] { return RenderProgramIcon(48); }},
        {ProgramIcon64, [] { return RenderProgramIcon(64); }},
        {ProgramIcon128, [] { return RenderProgramIcon(128); }},
        {ProgramIcon256, [] { return RenderProgramIcon(256); }},
    };
}

QString PictureFileName(const char* resourcePath)
{
    // The prefix is skipped by its length without comparing its text, so resourcePath must begin
    // with Pictures::ResourcePrefix. The rest is read as Latin-1.
    return QString::fromLatin1(resourcePath + std::strlen(Pictures::ResourcePrefix));
}
