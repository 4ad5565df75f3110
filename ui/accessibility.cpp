#include "ui/accessibility.h"

#include "ui/announcer.h"
#include "ui/calculatorPanel.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>

namespace leverlab {

namespace {

// Not shown to the pupil: hidden, as the controls of a collapsed page are.
bool outOfSight(const QWidget* w)
{
    return !w->isVisible();
}

class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(TextLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString spoken = static_cast<const TextLabel*>(widget())->text();
            spoken.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            return spoken;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::Role role() const override
    {
        return static_cast<const TextLabel*>(widget())->isStatus() ? QAccessible::StatusBar
                                                                   : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        return s;
    }
};

class ImageAccessible : public QAccessibleWidget
{
public:
    explicit ImageAccessible(PictureBox* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return image()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (image()->isCheckable()) {
            s.checkable = true;
            s.checked = image()->isChecked();
        }
        return s;
    }

    // Press first, as the image's own action; the focus action of a picture
    // that takes the focus after it, for assistive technology's "focus this".
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    // Pressing does what a click does, and only where a click could reach.
    // The focus action on the picture that has the focus already gives it
    // once more, so that whoever follows the focus (the ring) learns of it.
    void doAction(const QString& action) override
    {
        if (action == pressAction() && pressable()) {
            Q_EMIT image()->clicked();
        } else if (action == setFocusAction() && image()->hasFocus()) {
            QFocusEvent again(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(image(), &again);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    PictureBox* image() const { return static_cast<PictureBox*>(widget()); }
    bool pressable() const { return image()->isClickable() && !outOfSight(image()); }
};

// The check box with its whole rectangle as its place (where it takes clicks),
// its caption as its name and its toggle action.
class CheckBoxAccessible : public QAccessibleWidget
{
public:
    explicit CheckBoxAccessible(CheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return {toggleAction()}; }

    // Toggling does what a click does, and only where a click could reach.
    void doAction(const QString& action) override
    {
        if (action == toggleAction() && !outOfSight(box()) && box()->isEnabled())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CheckBox* box() const { return static_cast<CheckBox*>(widget()); }
};

// A notification: its name is what is announced.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // The calculator a group of its own; its display reads as what it shows.
    if (className == QLatin1String(CalculatorPanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String(CalculatorDisplay::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new NoticeAccessible(static_cast<Notice*>(object));
    if (className == QLatin1String(CheckBox::staticMetaObject.className()))
        return new CheckBoxAccessible(static_cast<CheckBox*>(object));
    if (className == QLatin1String(TextLabel::staticMetaObject.className()))
        return new LabelAccessible(static_cast<TextLabel*>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new ImageAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void updateAccessibleName(QWidget* w, const QString& name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

void updateAccessibleDescription(QWidget* w, const QString& description)
{
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

} // namespace leverlab
