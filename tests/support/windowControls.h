/*
 * Gives tests typed pointers to the controls of a real window, so that they can click, measure and
 * compare them. Each named accessor passes one fixed name and type to find(), which answers from a
 * static table or searches the window's object tree. The table outlives the windows, so a test
 * class may delete its window after each test and build another. Accessors for weights and holes
 * choose the name from an array by number, and the plural ones gather those results into arrays
 * with the same indexing. The pointers are borrowed: the window's object tree goes on owning the
 * controls.
 */
#pragma once
// The window's controls for the tests, found by their objectName as a screen
// reader or a debugger finds them: named::statusLabel(window). Each name is
// looked up once per window and remembered while the control lives.

#include "pages/experimentPage.h"
#include "pages/scene.h"
#include "ui/calculatorPanel.h"
#include "ui/focusRing.h"
#include "ui/keyboardRow.h"
#include "ui/languageChooser.h"
#include "ui/textGrid.h"
#include "ui/weightDrag.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QPushButton>

#include <array>

namespace leverlab::named {

// The object of kind T named `name` below `window`; nullptr where there is none
// (the lab's own calculator before it is first opened).
template <class T> T* find(const QObject& window, const char* name)
{
    // Being local to a template, the table exists once for each T, so a name asked for under two
    // types has two separate entries. QPointer turns null when its control is destroyed, which
    // keeps a deleted window's controls from being returned.
    static QHash<QByteArray, QPointer<QObject>> found;
    // operator[] adds a null entry for a new name. The reference stays valid below because nothing
    // else is inserted before it is assigned.
    QPointer<QObject>& known = found[name];
    // A remembered control counts only if this window is among its ancestors. With two windows
    // alive, the entry may belong to the other one; the walk then ends at null and the search
    // below replaces it. A null entry skips the loop.
    for (const QObject* up = known; up; up = up->parent()) {
        if (up == &window)
            return qobject_cast<T*>(known.data());
    }
    // The search is recursive and matches both name and type, so a control of another class under
    // this name gives nullptr.
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    // A miss stores null, which is no hit next time: a control created later is found by the next
    // call.
    known = control;
    return control;
}

// The string must equal the control's objectName exactly. A renamed control still compiles here
// and shows up only as nullptr at run time; this holds for the accessors below too.
inline QPushButton* titlePageButton(const QObject& w)
{
    return find<QPushButton>(w, "titlePageButton");
}
inline QPushButton* procedurePageButton(const QObject& w)
{
    return find<QPushButton>(w, "procedurePageButton");
}
inline QPushButton* experimentPageButton(const QObject& w)
{
    return find<QPushButton>(w, "experimentPageButton");
}
inline QPushButton* calculatorButton(const QObject& w)
{
    return find<QPushButton>(w, "calculatorButton");
}
inline QPushButton* closeButton(const QObject& w)
{
    return find<QPushButton>(w, "closeButton");
}
// The page's controls stand below its client(), not directly below the panel.
inline PagePanel* titlePage(const QObject& w)
{
    return find<PagePanel>(w, "titlePage");
}
inline PagePanel* procedurePage(const QObject& w)
{
    return find<PagePanel>(w, "procedurePage");
}
inline PagePanel* experimentPage(const QObject& w)
{
    return find<PagePanel>(w, "experimentPage");
}
inline TextLabel* titleHeading(const QObject& w)
{
    return find<TextLabel>(w, "titleHeading");
}
inline QGroupBox* titleGroup(const QObject& w)
{
    return find<QGroupBox>(w, "titleGroup");
}
inline Shape* illustrationFrame(const QObject& w)
{
    return find<Shape>(w, "illustrationFrame");
}
inline PictureBox* titlePicture(const QObject& w)
{
    return find<PictureBox>(w, "titlePicture");
}
// Stands 5 px inside illustrationFrame on every side: a frame of 247 by 160 leaves 237 by 150.
inline PictureBox* illustration(const QObject& w)
{
    return find<PictureBox>(w, "illustration");
}
inline QGroupBox* procedureGroup(const QObject& w)
{
    return find<QGroupBox>(w, "procedureGroup");
}
inline TextLabel* stepsHeading(const QObject& w)
{
    return find<TextLabel>(w, "stepsHeading");
}
// Its 14 paragraphs take 15 lines because step 6 wraps; at 27 px each that is 405 of the label's
// 417 px.
inline TextLabel* stepsText(const QObject& w)
{
    return find<TextLabel>(w, "stepsText");
}
inline TextLabel* questionsHeading(const QObject& w)
{
    return find<TextLabel>(w, "questionsHeading");
}
inline TextLabel* questionsText(const QObject& w)
{
    return find<TextLabel>(w, "questionsText");
}
inline TextLabel* hangHint(const QObject& w)
{
    return find<TextLabel>(w, "hangHint");
}
inline TextLabel* takeOffHint(const QObject& w)
{
    return find<TextLabel>(w, "takeOffHint");
}
inline TextLabel* divisionNote(const QObject& w)
{
    return find<TextLabel>(w, "divisionNote");
}
inline QGroupBox* sceneGroup(const QObject& w)
{
    return find<QGroupBox>(w, "sceneGroup");
}
inline QGroupBox* resultsGroup(const QObject& w)
{
    return find<QGroupBox>(w, "resultsGroup");
}
inline QCheckBox* armsCheckBox(const QObject& w)
{
    return find<QCheckBox>(w, "armsCheckBox");
}
inline PictureBox* sceneSurface(const QObject& w)
{
    return find<PictureBox>(w, "sceneSurface");
}
inline TextLabel* statusLabel(const QObject& w)
{
    return find<TextLabel>(w, "statusLabel");
}
inline PictureBox* levelLeverPicture(const QObject& w)
{
    return find<PictureBox>(w, "levelLeverPicture");
}
inline PictureBox* leftDownLeverPicture(const QObject& w)
{
    return find<PictureBox>(w, "leftDownLeverPicture");
}
inline PictureBox* rightDownLeverPicture(const QObject& w)
{
    return find<PictureBox>(w, "rightDownLeverPicture");
}
inline PictureBox* shadowPicture(const QObject& w)
{
    return find<PictureBox>(w, "shadowPicture");
}
inline PictureBox* pickedWeightPicture(const QObject& w)
{
    return find<PictureBox>(w, "pickedWeightPicture");
}
inline TextGrid* resultsGrid(const QObject& w)
{
    return find<TextGrid>(w, "resultsGrid");
}
inline QPushButton* checkRow1Button(const QObject& w)
{
    return find<QPushButton>(w, "checkRow1Button");
}
inline QPushButton* checkRow2Button(const QObject& w)
{
    return find<QPushButton>(w, "checkRow2Button");
}
inline QPushButton* resetButton(const QObject& w)
{
    return find<QPushButton>(w, "resetButton");
}
inline TextLabel* row1Verdict(const QObject& w)
{
    return find<TextLabel>(w, "row1Verdict");
}
inline TextLabel* row2Verdict(const QObject& w)
{
    return find<TextLabel>(w, "row2Verdict");
}
inline LanguageChooser* languageChooser(const QObject& w)
{
    return find<LanguageChooser>(w, "languageChooser");
}
// May be nullptr, so test the result before using it.
inline CalculatorPanel* calculatorPanel(const QObject& w)
{
    return find<CalculatorPanel>(w, "calculatorPanel");
}
inline KeyboardRow* stockWeightRow(const QObject& w)
{
    return find<KeyboardRow>(w, "stockWeightRow");
}
inline KeyboardRow* holeRow(const QObject& w)
{
    return find<KeyboardRow>(w, "holeRow");
}
inline FocusRing* focusRing(const QObject& w)
{
    return find<FocusRing>(w, "focusRing");
}
inline WeightDrag* weightDrag(const QObject& w)
{
    return find<WeightDrag>(w, "weightDrag");
}

// newtons must be 1 to 4, as the index is not checked: 3 reads names[2], "stockWeight3".
inline PictureBox* stockWeight(const QObject& w, int newtons)
{
    static const char* const names[] = {"stockWeight1", "stockWeight2", "stockWeight3",
                                        "stockWeight4"};
    return find<PictureBox>(w, names[newtons - 1]);
}
inline PictureBox* holeTarget(const QObject& w, Hole h)
{
    // The order must follow the numeric values of Hole: value 4 reads "holeTargetP1". Reordering
    // either one alone would silently return another hole's control.
    static const char* const names[] = {"holeTargetL1", "holeTargetL2", "holeTargetL3",
                                        "holeTargetL4", "holeTargetP1", "holeTargetP2",
                                        "holeTargetP3", "holeTargetP4"};
    return find<PictureBox>(w, names[static_cast<int>(h)]);
}
inline PictureBox* hangingWeight(const QObject& w, Hole h)
{
    // Indexed like the names in holeTarget, so both tables must change together.
    static const char* const names[] = {"hangingWeightL1", "hangingWeightL2", "hangingWeightL3",
                                        "hangingWeightL4", "hangingWeightP1", "hangingWeightP2",
                                        "hangingWeightP3", "hangingWeightP4"};
    return find<PictureBox>(w, names[static_cast<int>(h)]);
}
// The stock weights of 1 to 4 N; the hole targets and hanging weights L1 to P4.
inline std::array<PictureBox*, 4> stockWeights(const QObject& w)
{
    // Index 0 holds the 1 N weight, so a weight of n newtons is at n - 1.
    return {stockWeight(w, 1), stockWeight(w, 2), stockWeight(w, 3), stockWeight(w, 4)};
}
inline std::array<PictureBox*, 8> holeTargets(const QObject& w)
{
    // The braces set every slot to nullptr before the loop fills them.
    std::array<PictureBox*, 8> all{};
    // The slot comes from the hole's value, not from its place in kAllHoles, so result[i] matches
    // hangingWeights(w)[i] for the same hole.
    for (Hole h : kAllHoles)
        all[static_cast<std::size_t>(h)] = holeTarget(w, h);
    return all;
}
inline std::array<PictureBox*, 8> hangingWeights(const QObject& w)
{
    std::array<PictureBox*, 8> all{};
    for (Hole h : kAllHoles)
        all[static_cast<std::size_t>(h)] = hangingWeight(w, h);
    return all;
}

} // namespace leverlab::named
