#pragma once

#include <QRgb>
#include <QString>
#include <initializer_list>
#include <span>

class PictureBox;
class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QWidget;
class clsCandidate;

// The pieces the travel and research windows share: the list of states, the
// map with its blank copy, the candidate's view on the issues.
namespace StateWindowParts {

// The 51 state names, item index = state index, with no item selected, so
// the first selection made from code always raises the list's change.
QListWidget* NewStateList(QWidget* parent);

// A frame holding the visible map at twice its size, and the blank map
// picture the frame keeps hidden to copy before each painting.
struct MapParts {
    QGroupBox* Frame;
    PictureBox* Map;
    PictureBox* EmptyMap;
};
MapParts NewMapFrame(QWidget* parent, const QString& frameName, const QString& title, const QString& mapName);

// One state filled in one colour.
struct MapMark {
    int State;
    QRgb Color;
};
// The blank map copied into `map`, then each mark filled in its turn, inside
// the state outlines. A map already painted from the same blank map with the
// same marks, and not changed since, is left as it is. Returns whether the
// map was painted.
bool PaintMap(PictureBox& map, const PictureBox& emptyMap, std::span<const MapMark> marks);
bool PaintMap(PictureBox& map, const PictureBox& emptyMap, std::initializer_list<MapMark> marks);

// The window's three columns: the list, the middle (its map and what goes
// with it), and the state panel above the view on the issues. The window
// keeps the size of its contents.
void LayOutStateWindow(QWidget& window, QWidget* list, QLayout* middle, QWidget* panel, QWidget* issues);

// "Your View on the Issues": a title and a value label per issue, in the
// issues' order. A window that shows it inherits it, so the controls carry
// their names as its own members.
struct YourViewOnTheIssues {
    QGroupBox* fraYourViewOnTheIssues = nullptr;
    QLabel* lblUnemploymentTitle = nullptr;
    QLabel* lblTaxesTitle = nullptr;
    QLabel* lblNationalDebtTitle = nullptr;
    QLabel* lblDrugWarTitle = nullptr;
    QLabel* lblEducationTitle = nullptr;
    QLabel* lblUnemployment = nullptr;
    QLabel* lblTaxes = nullptr;
    QLabel* lblNationalDebt = nullptr;
    QLabel* lblDrugWar = nullptr;
    QLabel* lblEducation = nullptr;

    void BuildYourViewOnTheIssues(QWidget* parent);
    // The candidate's five positions as plain numbers.
    void ShowIssuePositions(const clsCandidate& candidate);
};

} // namespace StateWindowParts
