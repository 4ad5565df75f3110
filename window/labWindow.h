#pragma once
// The lab's one window: every control of the layout as a member named for what
// it is, one handler per family of like controls, and the two steps every
// change of the weights ends with, evaluate() and drawScene().

#include "core/answer/rowVerdict.h"
#include "core/lever/leverState.h"
#include "core/window/windowScale.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QKeyEvent;
class QGroupBox;
class QPushButton;
class QSocketNotifier;

namespace leverlab {

class Announcer;
class CalculatorLauncher;
class CalculatorPanel;
class FocusRing;
class KeyboardRow;
class LanguageChooser;
class DisplayMode;
class MessageBoxes;
class PictureBox;
class TextLabel;
class PagePanel;
class Shape;
class TextGrid;
class WeightDrag;
struct WeightDrop;

// The display mode the lab runs in, requested at start-up.
inline constexpr std::uint16_t kLabModeWidth = kRunModeWidth;
inline constexpr std::uint16_t kLabModeHeight = kRunModeHeight;

// The window's caption.
QString windowCaption();

// What the window asks of the system; tests pass recording fakes.
struct Services
{
    DisplayMode* display = nullptr;
    CalculatorLauncher* calculator = nullptr;
    MessageBoxes* boxes = nullptr;
    char32_t decimalSeparator = U','; // of the user's regional settings
};

class LabWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LabWindow(const Services& services, QWidget* parent = nullptr);
    // Sets the display mode back to the one saved at start-up.
    ~LabWindow() override;

    enum class Page
    {
        Title,
        Procedure,
        Experiment
    };

    // The window's own controls: the page buttons at the lower right and the
    // three pages, which lie on top of one another.
    QPushButton* titlePageButton = nullptr;
    QPushButton* procedurePageButton = nullptr;
    QPushButton* experimentPageButton = nullptr;
    QPushButton* calculatorButton = nullptr;
    QPushButton* closeButton = nullptr;
    PagePanel* titlePage = nullptr;
    PagePanel* procedurePage = nullptr;
    PagePanel* experimentPage = nullptr;

    // Title page.
    TextLabel* titleHeading = nullptr;
    QGroupBox* titleGroup = nullptr;
    Shape* illustrationFrame = nullptr;
    PictureBox* titlePicture = nullptr;
    PictureBox* illustration = nullptr;

    // Procedure page.
    QGroupBox* procedureGroup = nullptr;
    TextLabel* stepsHeading = nullptr;
    TextLabel* stepsText = nullptr;
    TextLabel* questionsHeading = nullptr;
    TextLabel* questionsText = nullptr;

    // Experiment page: the instructions, the scene group with the lever, the
    // results group and the arms check box.
    TextLabel* hangHint = nullptr;
    TextLabel* takeOffHint = nullptr;
    TextLabel* divisionNote = nullptr;
    QGroupBox* sceneGroup = nullptr;
    QGroupBox* resultsGroup = nullptr;
    QCheckBox* armsCheckBox = nullptr;
    PictureBox* sceneSurface = nullptr;
    TextLabel* statusLabel = nullptr;
    // Picture holders: hidden images whose pictures are drawn into the scene
    // (the lever in its three positions, the shadow of a stock weight) or
    // copied (the weight picked up, onto the hole it is hung at).
    PictureBox* levelLeverPicture = nullptr;
    PictureBox* leftDownLeverPicture = nullptr;
    PictureBox* rightDownLeverPicture = nullptr;
    PictureBox* shadowPicture = nullptr;
    PictureBox* pickedWeightPicture = nullptr;
    // The stock weights of 1 to 4 N, and the hole targets (the click areas
    // over the holes) and hanging weights in the order of the holes (L1 to
    // L4, P1 to P4).
    std::array<PictureBox*, 4> stockWeights{};
    std::array<PictureBox*, 8> holeTargets{};
    std::array<PictureBox*, 8> hangingWeights{};
    PictureBox* stockWeight(int newtons) const
    {
        return stockWeights.at(static_cast<std::size_t>(newtons - 1));
    }
    PictureBox* holeTarget(Hole h) const { return holeTargets[static_cast<std::size_t>(h)]; }
    PictureBox* hangingWeight(Hole h) const { return hangingWeights[static_cast<std::size_t>(h)]; }

    // Results group: the table, the check button and verdict of each row, the
    // reset button.
    TextGrid* resultsGrid = nullptr;
    QPushButton* checkRow1Button = nullptr;
    QPushButton* checkRow2Button = nullptr;
    QPushButton* resetButton = nullptr;
    TextLabel* row1Verdict = nullptr;
    TextLabel* row2Verdict = nullptr;

    // The chooser of the language, on the title page.
    LanguageChooser* languageChooser = nullptr;

    // Opens one page; the two others collapse and keep their state.
    void showPage(Page page);
    // Starts the system's calculator; where there is none, opens the lab's
    // own, made when it is first needed.
    void launchCalculator();
    CalculatorPanel* calculatorPanel = nullptr;

    // The weights, one handler per family: picks up a copy of the stock
    // weight of `newtons`; hangs the picked-up weight at a hole (nothing
    // happens when none is picked up); takes the weight off a hole.
    void pickUp(int newtons);
    void hang(Hole hole);
    void takeOff(Hole hole);
    // Puts a picked-up weight back: nothing is picked up afterwards.
    void putBack();

    // The keyboard's way through the lever: the row of stock weights (1 to
    // 4 N) and the row of holes in their order on the screen (L4 to P4), each
    // one stop of the tab order, and the ring around the control that the
    // keyboard has given the focus.
    KeyboardRow* stockWeightRow = nullptr;
    KeyboardRow* holeRow = nullptr;
    FocusRing* focusRing = nullptr;
    // The weights dragged with the mouse, a finger or a pen.
    WeightDrag* weightDrag = nullptr;
    // What a screen reader says at once: a change made by a key at a hole,
    // the verdict of a checked row.
    Announcer* announcer = nullptr;

    // Checks row 1 or 2 of the table against the lever and writes its verdict.
    void checkRow(int row);
    // Empties the table and the verdicts and takes every weight off.
    void reset();

    // Recomputes the moment sums and the balance, writes the status label and
    // moves the hole targets and hanging weights with the lever's tilt.
    void evaluate();
    // Redraws the scene bitmap of the scene surface from the lever state and
    // the arms check box alone. While the experiment page is closed the
    // bitmap waits for it to open (or for scene()); the words that describe
    // the scene to a screen reader change at once.
    void drawScene();

    // The lever state: one record for the whole run.
    LeverState& lever() { return m_lever; }
    const LeverState& lever() const { return m_lever; }
    // The scene bitmap of the scene surface, 641 x 473, as the scene is now.
    const QImage& scene();

    // The screen size found at start-up, low 16 bits each.
    std::uint16_t savedScreenWidth = 0;
    std::uint16_t savedScreenHeight = 0;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Tab and Shift+Tab follow the tab order but pass over collapsed pages.
    bool focusNextPrevChild(bool next) override;
    // Notes whether the pupil last used the keyboard or the mouse, which
    // decides whether the focus ring is shown.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void setupTable();
    void setTableHeadings();
    void showVerdict(int row);
    // Every text of the window again, in the language the program speaks now;
    // what the pupil typed and did stays.
    void retranslate();
    // The chooser of the language on the title page, and the title's picture.
    void setUpLanguage();
    void showTitlePicture();
    QMargins outerFrame() const;
    void setOuterSize(int width, int height);
    void moveOuterFrameTo(QPoint at);
    // Asks for the centred place, unless maximised.
    void placeCentred();
    void allowForFrame();

    void bindControls();
    void connectHandlers();
    void connectExperimentHandlers();
    void connectResultsHandlers();
    void connectKeyboardRows();
    bool stockWeightKey(int newtons, const QKeyEvent& key);
    bool holeKey(Hole hole, const QKeyEvent& key);
    void connectWeightDrag();
    void dropWeight(const WeightDrop& drop);
    // Takes the weight off a hole without evaluating or drawing the lever.
    void emptyHole(Hole hole);
    void showPickedWeight();
    void drawSceneBitmap();
    void updateFocusRing();

    Services m_services;
    LeverState m_lever;
    // The verdict each row shows; Incomplete: none.
    std::array<Verdict, 2> m_rowVerdicts{Verdict::Incomplete, Verdict::Incomplete};
    QImage m_scene;
    bool m_sceneWaits = false;    // drawn while the experiment page was closed
    bool m_keyboardInUse = false; // the last key or click was a key
    bool m_shownOnce = false;
    bool m_framed = false; // the window manager's frame has been allowed for
    QPoint m_centredAt;    // where the outer frame's top-left corner belongs
    // How many more moves by the window manager after a restore from
    // maximised are undone.
    int m_placesAfterRestore = 0;
    static constexpr int kPlacesAfterRestore = 4;
};

void requestDisplayMode(DisplayMode& display, std::uint16_t width, std::uint16_t height);

} // namespace leverlab
