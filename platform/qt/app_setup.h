// The one Qt set-up every window of the system shares: Qt's own Japanese texts for the standard
// buttons and dialogs, and the application font the twips layouts are drawn for.
#pragma once

class QApplication;
class QFont;

namespace plat {

// The Gothic face and size every window is drawn in.
QFont application_font();

// Installs Qt's Japanese translation (when the translation file is there) and the application
// font. Call once, right after the application object is made.
void setup_application(QApplication& app);

}  // namespace plat
