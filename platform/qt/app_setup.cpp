#include "platform/qt/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "platform/cp932.h"

namespace plat {
namespace {

bool converter_ready_or_say(const char* program) {
  if (cp932_converter_ready())
    return true;
  std::fprintf(stderr, "%s: %s\n", program, kCp932ConverterMissing);
  // Off screen nobody could close the box.
  if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
    QMessageBox::critical(nullptr, QString::fromUtf8(program),
                          QString::fromUtf8(kCp932ConverterMissing));
  return false;
}

// The words of Qt's file dialog that its Japanese translation leaves in English ("Folder" in the
// type column, the computer at the top of the folder list).
class MissingJapaneseWords : public QTranslator {
public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    (void)disambiguation;
    (void)n;
    static const struct {
      const char *context, *source, *japanese;
    } kWords[] = {
        {"QAbstractFileIconProvider", "Folder", "フォルダー"},
        {"QAbstractFileIconProvider", "File Folder", "フォルダー"},
        {"QAbstractFileIconProvider", "Drive", "ドライブ"},
        {"QAbstractFileIconProvider", "File", "ファイル"},
        {"QAbstractFileIconProvider", "%1 File", "%1 ファイル"},
        {"QFileDialog", "Computer", "コンピューター"},
        {"QFileSystemModel", "Computer", "コンピューター"},
        {"QFileSystemModel", "My Computer", "コンピューター"},
    };
    if (!context || !source)
      return {};
    for (const auto& w : kWords)
      if (std::strcmp(context, w.context) == 0 && std::strcmp(source, w.source) == 0)
        return QString::fromUtf8(w.japanese);
    return {};
  }
  bool isEmpty() const override { return false; }
};

} // namespace

// Without these the layouts' families fall back to whatever sans face fontconfig offers first,
// Latin-only and never Mincho.
const FontStandIn kFontStandIns[4] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
};

void install_font_stand_ins() {
  for (const FontStandIn& s : kFontStandIns)
    QFont::insertSubstitution(QString::fromUtf8(s.named), QString::fromUtf8(s.installed));
}

QFont application_font() {
  QFont font(QStringLiteral("IPAPGothic"), 9);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont fixed_pitch_font(int points) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("IPAGothic")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(points);
  return font;
}

void setup_application(QApplication& app) {
  // Asked after Qt's own translation, which is installed after it.
  QCoreApplication::installTranslator(new MissingJapaneseWords(&app));
  // Owned by the application so that it lives as long as the texts it translates.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
  install_font_stand_ins();
  QApplication::setFont(application_font());
}

bool setup_application(QApplication& app, const char* program) {
  setup_application(app);
  return converter_ready_or_say(program);
}

} // namespace plat
