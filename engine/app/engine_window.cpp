#include "engine/app/engine_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"

namespace eng_app {

namespace {

// The face for the Greek letters of a message. The application's Gothic face draws ψ like φ at
// the box's size, and the range questions name both angles side by side.
constexpr const char* kGreekFace = "DejaVu Sans";

bool is_greek(char32_t c) {
  return c >= 0x0370 && c <= 0x03FF;
}

} // namespace

QString message_markup(const std::string& utf8) {
  QString text = QString::fromStdString(utf8);
  // The box wraps a long line at its blanks: a label, its "=" and its value ("h = -0.500") are
  // joined by non-breaking blanks so that they stay on one line.
  static const QRegularExpression pair(
      QStringLiteral("[^\\s=＝]+ +[=＝] *[^\\s=＝]+|[^\\s=＝]+[=＝] +[^\\s=＝]+"));
  for (auto m = pair.globalMatch(text); m.hasNext();) {
    const auto hit = m.next();
    for (qsizetype i = hit.capturedStart(); i < hit.capturedEnd(); ++i)
      if (text[i] == QLatin1Char(' '))
        text[i] = QChar::Nbsp;
  }
  QString out = QStringLiteral("<p style=\"white-space:pre-wrap\">");
  bool greek = false;
  for (const char32_t c : text.toStdU32String()) {
    if (is_greek(c) != greek) {
      out += greek ? QStringLiteral("</span>")
                   : QStringLiteral("<span style=\"font-family:'%1'\">").arg(kGreekFace);
      greek = !greek;
    }
    out += QString::fromStdU32String(std::u32string(1, c)).toHtmlEscaped();
  }
  if (greek)
    out += QStringLiteral("</span>");
  return out + QStringLiteral("</p>");
}

// Keeps every painted text so that an uncovered window shows the same lines again.
class ProgressWindow : public QWidget {
public:
  ProgressWindow() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Harvolt2007");
    setFixedSize(600, 480);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // 640, not the width: the window sits 20 pixels left of centre.
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    move((screen.width() - 640) / 2, (screen.height() - 480) / 2);
  }

  void add(int x, int y, const std::string& cp932) {
    Item item{x, y, static_cast<int>(cp932.size()),
              QString::fromUtf8(plat::sj_to_utf8_lossy(cp932))};
    // A text painted over an older one at the same place hides it whole when it is as long.
    std::erase_if(items_,
                  [&](const Item& o) { return o.x == x && o.y == y && o.bytes <= item.bytes; });
    items_.push_back(item);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFontMetrics fm(font());
    int cell = fm.horizontalAdvance(QLatin1Char('0'));
    for (const Item& it : items_) {
      // Texts are painted on an opaque white background, one byte one cell wide.
      int w = std::max(it.bytes * cell, fm.horizontalAdvance(it.text));
      p.fillRect(it.x, it.y, w, fm.height(), Qt::white);
      p.setPen(Qt::black);
      p.drawText(it.x, it.y + fm.ascent(), it.text);
    }
  }

private:
  struct Item {
    int x, y, bytes;
    QString text;
  };
  std::vector<Item> items_;
};

namespace {

// How often an open message box looks whether the main program is still there.
constexpr int kStarterPollMs = 200;

// The engine's answers and the buttons that give them.
constexpr std::pair<eng::Answer, QMessageBox::StandardButton> kAnswerButtons[] = {
    {eng::Answer::Ok, QMessageBox::Ok},
    {eng::Answer::Cancel, QMessageBox::Cancel},
    {eng::Answer::Yes, QMessageBox::Yes},
    {eng::Answer::No, QMessageBox::No},
};

QMessageBox::StandardButton to_button(eng::Answer answer) {
  for (const auto& [a, button] : kAnswerButtons)
    if (a == answer)
      return button;
  return QMessageBox::No;
}

// What a box closed by button answers; Ok for a button of none of them.
eng::Answer to_answer(int button) {
  for (const auto& [answer, b] : kAnswerButtons)
    if (b == button)
      return answer;
  return eng::Answer::Ok;
}

} // namespace

QtEngineUi::QtEngineUi(bool (*starter_gone)())
    : window_(std::make_unique<ProgressWindow>()), starter_gone_(starter_gone) {
  window_->show();
  QCoreApplication::processEvents();
}

QtEngineUi::~QtEngineUi() = default;

void QtEngineUi::paint_text(int x, int y, const std::string& cp932) {
  window_->add(x, y, cp932);
  window_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

eng::Answer QtEngineUi::message(const std::string& text, const std::string& caption,
                                eng::Buttons buttons) {
  return styled_message(text, caption, buttons, eng::BoxStyle{});
}

eng::Answer QtEngineUi::styled_message(const std::string& text, const std::string& caption,
                                       eng::Buttons buttons, const eng::BoxStyle& style) {
  if (starter_gone_ && starter_gone_())
    return eng::stopping_answer(buttons);
  std::vector<QMessageBox::StandardButton> order;
  switch (buttons) {
  case eng::Buttons::Ok:
    order = {QMessageBox::Ok};
    break;
  case eng::Buttons::OkCancel:
    order = {QMessageBox::Ok, QMessageBox::Cancel};
    break;
  case eng::Buttons::YesNo:
    order = {QMessageBox::Yes, QMessageBox::No};
    break;
  case eng::Buttons::YesNoCancel:
    order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    break;
  }
  QMessageBox::StandardButtons qb;
  for (QMessageBox::StandardButton b : order)
    qb |= b;
  const QMessageBox::Icon icon =
      style.icon == eng::Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
  QMessageBox box(icon, QString::fromStdString(caption), message_markup(text), qb, nullptr);
  box.setTextFormat(Qt::RichText);
  if (style.default_button >= 0 && style.default_button < static_cast<int>(order.size()))
    box.setDefaultButton(order[static_cast<std::size_t>(style.default_button)]);
  // The main program that would answer may end while the box is open (closed by the user, killed,
  // its display lost): then the box answers for it.
  QTimer watch;
  if (starter_gone_) {
    const QMessageBox::StandardButton stop = to_button(eng::stopping_answer(buttons));
    QObject::connect(&watch, &QTimer::timeout, &box, [&box, stop, gone = starter_gone_] {
      if (gone())
        box.button(stop)->click();
    });
    watch.start(kStarterPollMs);
  }
  return to_answer(box.exec());
}

} // namespace eng_app
