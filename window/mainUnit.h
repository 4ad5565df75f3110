#pragma once
// The main window: every control of the layout as a named member, one short
// handler per control event, and the two methods that several handlers share,
// proverka (the equilibrium evaluation) and paint_st (the scene).

#include "core/lever/leverState.h"
#include "core/window/windowScale.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QSocketNotifier;

namespace leverlab {

class CalculatorLauncher;
class DisplayMode;
class MessageBoxes;
class TImage;
class TLabel;
class TPanel;
class TShape;
class TStringGrid;

// The display mode the lab runs in, requested at start-up.
inline constexpr std::uint16_t kLabModeWidth = kRunModeWidth;
inline constexpr std::uint16_t kLabModeHeight = kRunModeHeight;

// The main window's caption.
QString mainFormCaption();

// What the window asks of the system; tests pass recording fakes.
struct Services
{
    DisplayMode* display = nullptr;
    CalculatorLauncher* calculator = nullptr;
    MessageBoxes* boxes = nullptr;
    char32_t decimalSeparator = U','; // of the user's regional settings
};

class TmainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TmainForm(const Services& services, QWidget* parent = nullptr);
    ~TmainForm() override;

    // Controls of the window, in creation order.
    QPushButton* Button1 = nullptr;
    TPanel* P1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    TPanel* P2 = nullptr;
    TPanel* P3 = nullptr;

    // Title page.
    TLabel* Label1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TShape* Shape1 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;

    // Procedure page.
    QGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label9 = nullptr;

    // Experiment page.
    TLabel* Label8 = nullptr;
    TImage* Img_r_ravn = nullptr;
    TImage* Img_r_left = nullptr;
    TImage* Img_r_right = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* CB = nullptr;

    TImage* Img_osn = nullptr;
    TImage* Img_g2 = nullptr;
    TImage* Img_g3 = nullptr;
    TImage* Img_g4 = nullptr;
    TImage* Img_L4 = nullptr;
    TLabel* Lbl_ravn = nullptr;
    TImage* Img_L4D = nullptr;
    TImage* Img_L3D = nullptr;
    TImage* Img_L2D = nullptr;
    TImage* Img_L1D = nullptr;
    TImage* Img_P1D = nullptr;
    TImage* Img_P2D = nullptr;
    TImage* Img_P3D = nullptr;
    TImage* Img_P4D = nullptr;
    TImage* Img_L3 = nullptr;
    TImage* Img_L2 = nullptr;
    TImage* Img_L1 = nullptr;
    TImage* Img_P1 = nullptr;
    TImage* Img_P2 = nullptr;
    TImage* Img_P3 = nullptr;
    TImage* Img_P4 = nullptr;
    TImage* Img_ten = nullptr;
    TImage* Img_g1 = nullptr;
    TImage* Img_vyb = nullptr;

    // Results group.
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    TStringGrid* SG = nullptr;
    QPushButton* Button11 = nullptr;
    TLabel* Lbl_prav1 = nullptr;
    TLabel* Lbl_prav2 = nullptr;

    // The families of like controls, the same controls as the named members:
    // the stock weights of 1 to 4 N, and the hole targets and hanging weights
    // in the order of the holes (L1 to L4, P1 to P4).
    std::array<TImage*, 4> stockWeights{};
    std::array<TImage*, 8> holeTargets{};
    std::array<TImage*, 8> hangingWeights{};
    TImage* holeTarget(Hole h) const { return holeTargets[static_cast<std::size_t>(h)]; }
    TImage* hangingWeight(Hole h) const { return hangingWeights[static_cast<std::size_t>(h)]; }

    // Start-up and shutdown.
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);

    // Command buttons.
    void Button4Click(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button5Click(QObject* Sender);

    // Stock weights: pick a copy up.
    void Img_g1Click(QObject* Sender);
    void Img_g2Click(QObject* Sender);
    void Img_g3Click(QObject* Sender);
    void Img_g4Click(QObject* Sender);

    // Hole targets: hang the picked-up weight.
    void Img_L1DClick(QObject* Sender);
    void Img_L2DClick(QObject* Sender);
    void Img_L3DClick(QObject* Sender);
    void Img_L4DClick(QObject* Sender);
    void Img_P1DClick(QObject* Sender);
    void Img_P2DClick(QObject* Sender);
    void Img_P3DClick(QObject* Sender);
    void Img_P4DClick(QObject* Sender);

    // Hanging weights: take the weight off.
    void Img_L1Click(QObject* Sender);
    void Img_L2Click(QObject* Sender);
    void Img_L3Click(QObject* Sender);
    void Img_L4Click(QObject* Sender);
    void Img_P1Click(QObject* Sender);
    void Img_P2Click(QObject* Sender);
    void Img_P3Click(QObject* Sender);
    void Img_P4Click(QObject* Sender);

    void CBClick(QObject* Sender);

    // Results table.
    void SGKeyPress(QObject* Sender, char32_t& Key);
    void Button6Click(QObject* Sender);
    void Button7Click(QObject* Sender);
    void Button11Click(QObject* Sender);

    void proverka();
    void paint_st();

    // The lever state: one record for the whole run.
    TLeverState& lever() { return m_lever; }
    const TLeverState& lever() const { return m_lever; }
    // The scene bitmap of Img_osn, 641 x 473.
    const QImage& scene() const { return m_scene; }

    // The screen size found at start-up, low 16 bits each.
    std::uint16_t scr_w = 0;
    std::uint16_t scr_h = 0;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Tab and Shift+Tab follow the tab order but pass over collapsed pages.
    bool focusNextPrevChild(bool next) override;

private:
    // One handler per family of like controls.
    void pickUp(TImage* stockWeight);
    void hang(Hole hole);
    void takeOff(Hole hole);
    void checkRow(int row, TLabel* verdict);
    void setupTable();
    QMargins outerFrame() const;
    void setOuterSize(int width, int height);
    void moveOuterFrameTo(QPoint at);
    void allowForFrame();

    void bindControls();
    void connectHandlers();
    void connectExperimentHandlers();
    void connectResultsHandlers();

    Services m_services;
    TLeverState m_lever;
    QImage m_scene;
    bool m_shownOnce = false;
    bool m_framed = false; // the window manager's frame has been allowed for
    QPoint m_centredAt;    // where the outer frame's top-left corner belongs
    // How many more moves by the window manager after a restore from
    // maximised are undone.
    int m_placesAfterRestore = 0;
    static constexpr int kPlacesAfterRestore = 4;
};

void set_res(DisplayMode& display, std::uint16_t width, std::uint16_t height);

} // namespace leverlab
