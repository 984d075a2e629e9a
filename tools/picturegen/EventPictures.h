#pragma once

#include <QImage>

// The pictures of the notices and event screens.
QImage RenderHospitalStayPicture();
QImage RenderMustFundRaisePicture();
QImage RenderSlanderNewspaperPicture();
QImage RenderDiscreteOpportunityPicture();
// Frame 1 shows the red light, frame 2 the blue: alternated they flash.
QImage RenderBustedFrame(int frame);
QImage RenderNationalDebateOfferPicture();
