#include "platform/qt/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace plat {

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

void setup_application(QApplication& app) {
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

}  // namespace plat
