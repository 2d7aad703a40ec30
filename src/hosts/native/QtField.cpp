/*
 * Places a QLineEdit in the scene through a proxy widget and styles it from FieldOptions. What the
 * user types goes out through the edited callback, and the style installed for the application
 * settles the look and the password character.
 */
#include "hosts/native/QtField.h"

#include <QApplication>
#include <QProxyStyle>

#include "hosts/native/Conversions.h"
#include "hosts/native/TextLayout.h"

namespace qv::native {
namespace {

constexpr Color SELECTION{0x0C73EF};
/// What QLineEdit keeps free on each side of its text, whatever its style.
constexpr int BUILT_IN_MARGIN = 2;

Qt::Alignment alignmentOf(TextAlign align) {
  return align == TextAlign::Right ? Qt::AlignRight : align == TextAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

class FieldStyle final : public QProxyStyle {
public:
  FieldStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    constexpr int bullet = 0x2022;  // As browsers mask a password.
    return hint == SH_LineEdit_PasswordCharacter ? bullet : QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

void installFieldStyle() {
  // The application takes ownership of the style.
  QApplication::setStyle(new FieldStyle);
}

QtField::QtField() : proxy_(this), editor_(new QLineEdit) {
  editor_->setFrame(false);
  editor_->setAttribute(Qt::WA_NoSystemBackground);
  editor_->setWindowFlag(Qt::BypassGraphicsProxyWidget);  // Its menu is a window, which the panel does not clip.
  // Lets the field become smaller than the editor's own minimum size.
  editor_->setMinimumSize(1, 1);
  editor_->unsetCursor();
  proxy_.setWidget(editor_);
  // textEdited fires for the user's changes only, so setText does not call back.
  QObject::connect(editor_, &QLineEdit::textEdited, &proxy_, [this](const QString& text) {
    // Calls a copy, so the handler may replace edited while it runs.
    if (const auto callback = edited) callback(text.toStdString());
  });
  setOptions({});
}

void QtField::setOptions(const FieldOptions& options) {
  QPalette palette = editor_->palette();
  // A transparent base lets what lies behind the field show through.
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, toQt(Color{options.format.color}));
  palette.setColor(QPalette::Highlight, toQt(SELECTION));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  editor_->setPalette(palette);
  editor_->setFont(fontOf(options.format));
  editor_->setAlignment(alignmentOf(options.format.align) | Qt::AlignVCenter);
  editor_->setEchoMode(options.masked ? QLineEdit::Password : QLineEdit::Normal);
}

void QtField::setText(const std::string& text) {
  editor_->setText(toQt(text));
}

void QtField::selectAll() {
  editor_->selectAll();
}

void QtField::resized() {
  // Widens the editor so that its text starts at the field's edge: a width of 100 gives x -2 and
  // width 104.
  proxy_.setGeometry({-BUILT_IN_MARGIN, 0, size().width + 2 * BUILT_IN_MARGIN, size().height});
}

}  // namespace qv::native
