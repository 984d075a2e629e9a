#pragma once

#include "toolkit/Screen.h"

class PictureBox;
class QLabel;
class QPushButton;
class ScreenTimer;

// The first window of the game. After a five-second wait it offers Start Game,
// with two arrows running towards the button, and Start Game leads on to the
// title screen.
class frmSplash : public Screen {
    Q_OBJECT

public:
    explicit frmSplash(Toolkit& tools);

    // The first tick offers the button and the arrows; every later one moves
    // the arrows on.
    void tmrDelay_Timer();

    // A control's Left in twips (15 to a pixel) on the arrows' run: a step of
    // 100 twips is no whole number of pixels, so the twips are kept.
    static int Left(const QWidget* control);

    ScreenTimer* const tmrDelay;
    QPushButton* const cmdStartGame;
    QLabel* const lblArrowGoingRight;
    QLabel* const lblArrowGoingLeft;
    QLabel* const lblVersion;
    QLabel* const lblCopyright;
    QLabel* const lblTheTitle;
    QLabel* const lblBallotrixTitle;
    QLabel* const lblGameTitle;
    QLabel* const lblQ;
    QLabel* const lblO;
    QLabel* const lblR;
    QLabel* const lblTheDaraderevOfBrennick;
    PictureBox* const imgQORIllustration;

protected:
    void Form_Load() override;

private:
    QWidget* BuildArrowRun();
    void LayOut(QWidget* arrowRun);
    void cmdStartGame_Click();
};
