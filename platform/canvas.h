// The drawing surface of the cross-section and of the dialog pictures. Coordinates are twips
// from the top-left corner (y downwards) until SetScale gives the picture its own units; the Qt
// adapter converts them once. RecordingCanvas keeps every call so drawing tests compare exact
// coordinates instead of pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qlv {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The classic 16-colour palette, by index.
inline constexpr Rgb kPalette[16] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};

enum class PenStyle { Solid, Dot, Dash };

struct CanvasPoint {
  double x = 0, y = 0;
};

class Canvas {
public:
  virtual ~Canvas() = default;
  // Clears the whole picture to its background; the text position returns to the origin.
  virtual void Clear() = 0;
  // User units: (left, top) is the top-left corner, (right, bottom) the bottom-right one.
  virtual void SetScale(double left, double top, double right, double bottom) = 0;
  virtual void SetPenColor(Rgb c) = 0;
  virtual void SetPenStyle(PenStyle s) = 0;
  virtual void SetPenWidth(int pixels) = 0;
  // Every drawing call leaves the current position at its end point (a circle at its centre).
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void LineTo(double x, double y) = 0; // from the current position
  virtual void Rect(double x1, double y1, double x2, double y2) = 0;
  virtual void FillRect(double x1, double y1, double x2, double y2) = 0; // in the pen colour
  virtual void Circle(double x, double y, double radius) = 0;
  virtual void Point(double x, double y, Rgb c) = 0; // pen width sized
  virtual void MoveTo(double x, double y) = 0;
  virtual void SetCurrentX(double x) = 0; // the text position's y stays
  // Prints at the current position; the position then moves to the start of the next text line.
  virtual void Print(const std::string& text) = 0;
  // Character height of the following Print calls in user units (0: the surface's own font), and
  // their angle in degrees counter-clockwise about the text's top-left corner.
  virtual void SetTextSize(double height) { (void)height; }
  virtual void SetTextAngle(double degrees) { (void)degrees; }
  // The width and the line height of a text printed now, in user units; 0 when the surface
  // cannot measure its texts.
  virtual double TextWidth(const std::string& text) {
    (void)text;
    return 0;
  }
  virtual double TextHeight() { return 0; }
  // A closed polygon filled in the pen colour.
  virtual void FillPolygon(const std::vector<CanvasPoint>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
      const CanvasPoint& a = points[i];
      const CanvasPoint& b = points[(i + 1) % points.size()];
      Line(a.x, a.y, b.x, b.y);
    }
  }
};

// One call of a RecordingCanvas with the pen it was drawn with. A LineTo carries its start
// point in (x1, y1); Print carries its position there, with the text size and angle.
struct CanvasOp {
  enum Kind {
    Clear,
    Scale,
    Line,
    LineTo,
    Rect,
    FillRect,
    Circle,
    Point,
    Text,
    Polygon
  } kind = Clear;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Circle: centre and radius in x2
  Rgb color{};
  PenStyle style = PenStyle::Solid;
  int width = 1;
  std::string text;
  double text_size = 0, text_angle = 0;
  std::vector<CanvasPoint> points; // Polygon
};

class RecordingCanvas : public Canvas {
public:
  static constexpr double kLineHeight = 180; // twips per text line
  // Twips per half-width character (a CP932 byte) until a text size is set.
  static constexpr double kCharWidth = 90;

  void Clear() override;
  void SetScale(double left, double top, double right, double bottom) override;
  void SetPenColor(Rgb c) override { color_ = c; }
  void SetPenStyle(PenStyle s) override { style_ = s; }
  void SetPenWidth(int pixels) override { width_ = pixels; }
  void Line(double x1, double y1, double x2, double y2) override;
  void LineTo(double x, double y) override;
  void Rect(double x1, double y1, double x2, double y2) override;
  void FillRect(double x1, double y1, double x2, double y2) override;
  void Circle(double x, double y, double radius) override;
  void Point(double x, double y, Rgb c) override;
  void MoveTo(double x, double y) override;
  void SetCurrentX(double x) override { cur_x_ = x; }
  void Print(const std::string& text) override;
  void SetTextSize(double height) override { text_size_ = height; }
  void SetTextAngle(double degrees) override { text_angle_ = degrees; }
  void FillPolygon(const std::vector<CanvasPoint>& points) override;
  double TextWidth(const std::string& text) override;
  double TextHeight() override { return kLineHeight; }

  std::vector<CanvasOp> ops;

  // The calls of one kind, in order.
  std::vector<CanvasOp> Of(CanvasOp::Kind kind) const;

private:
  void Add(CanvasOp::Kind kind, double x1, double y1, double x2, double y2, Rgb c,
           std::string text = {});
  Rgb color_{};
  PenStyle style_ = PenStyle::Solid;
  int width_ = 1;
  double cur_x_ = 0, cur_y_ = 0, left_ = 0;
  double text_size_ = 0, text_angle_ = 0;
};

} // namespace qlv
