/*
 * Builds the dimension-line page as one grid, from a loop over the kinds of change points.
 * Choosing an option stores its number in the shared EditorState, and the editors object puts the
 * matching instruction in the status bar. The clear buttons call ClearDimPoints directly with
 * their kind.
 */
#include "main/section/ui/dim_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/section/section_texts.h"

namespace qlv {
namespace {

// Colours of the keys and of the kinds' marks on the canvas.
constexpr const char* kKeyColours[] = {"#00ffff", "#00ff00", "#ff00ff", "#ffff00", "#ffffff"};

// Calls f_ when the watched widget gets the focus. Returning false lets the event go on, so the
// button still handles its focus itself.
class FocusIn : public QObject {
public:
  FocusIn(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn)
      f_();
    return false;
  }

private:
  std::function<void()> f_;
};

} // namespace

DimPageWidget::DimPageWidget(SectionEditors& editors, QWidget* parent)
    : QTabWidget(parent), ed_(editors) {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* grid = new QGridLayout;
  // Kind k takes grid rows 2k and 2k + 1: for k = 2, options 4 and 5 sit in row 4 and the clear
  // button in row 5.
  for (int k = 0; k < kSpKinds; ++k) {
    auto* key = new QLabel(QString::fromUtf8("■"));
    key->setObjectName(QString("lbl_SP(%1)").arg(k));
    key->setStyleSheet(QString("QLabel { color: %1; background: black; }").arg(kKeyColours[k]));
    key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(key, 2 * k, 0);
    for (int j = 2 * k; j <= 2 * k + 1; ++j) {
      auto* b = new QRadioButton(QString::fromUtf8(kSpOptionCaptions[j]));
      b->setObjectName(QString("opt_SP(%1)").arg(j));
      // The button is the filter's parent and deletes it with itself.
      b->installEventFilter(new FocusIn(b, [this, j] { ed_.OptSPGotFocus(j); }));
      opt_SP_.Add(j, b);
      grid->addWidget(b, 2 * k, 1 + j % 2);
    }
    auto* clear = new QPushButton(QString::fromUtf8(kSpClearCaptions[k]));
    clear->setObjectName(QString("cmd_SP(%1)").arg(k));
    connect(clear, &QPushButton::clicked, this, [this, k] { ClearDimPoints(ed_.Context(), k); });
    // The captions keep their blanks: the button takes a row of its own to show them whole.
    grid->addWidget(clear, 2 * k + 1, 1, 1, 2);
  }
  opt_SP_.Clicked = [this](int j) {
    // Focus alone shows the instruction; the option takes effect with this assignment.
    ed_.Context().es.opt_SP = j;
    ed_.OptSPGotFocus(j);
  };
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  v->addLayout(grid);
  v->addStretch(1);
  addTab(page, QString::fromUtf8("寸法線"));
}

} // namespace qlv
