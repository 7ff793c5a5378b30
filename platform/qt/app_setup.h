// The one Qt set-up every window of the system shares: Qt's own Japanese texts for the standard
// buttons and dialogs, and the application font the twips layouts are drawn for.
#pragma once

class QApplication;
class QFont;

namespace plat {

// The Gothic face and size every window is drawn in.
QFont application_font();

// The fixed-pitch face of numbers in columns: its digits, point and comma from a face that
// draws a point apart from a comma at small sizes (the fixed-pitch Gothic draws 2.500 as
// 2,500 at 9 points), its Japanese from the fixed-pitch Gothic.
QFont fixed_pitch_font(int points);

// The font families the window layouts name, each with the installed face of the same kind
// (Gothic or Mincho) and pitch that stands in for it.
struct FontStandIn {
  const char* named;
  const char* installed;
};
extern const FontStandIn kFontStandIns[4];

// Makes every family of kFontStandIns resolve to its installed face.
void install_font_stand_ins();

// Installs Qt's Japanese translation (when the translation file is there) with the words it
// lacks, the font stand-ins and the application font. Call once, right after the application object
// is made.
void setup_application(QApplication& app);

// The set-up of a program's own main: setup_application, then the CP932 converter. Every file of
// the system is CP932: without the converter the first file read or written would end the
// program. False when it cannot be loaded, after saying so on standard error and, on a screen,
// in a message box captioned with the program's name; the program then ends.
bool setup_application(QApplication& app, const char* program);

} // namespace plat
