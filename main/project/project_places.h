// Where the files a save writes hold each real value of the project, with the kind their
// statements give it: the check before a run names a value that no box shows by its file, line
// and place on the line.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "layouts/layout.h"
#include "main/project/project.h"

namespace qlv {

struct ValuePlace {
  std::string file; // as a message names it: "岸壁.TJ2", or "VNQJKN.CAL" for an untitled project
  int line = 0, position = 0;
  lay::Kind kind = lay::Kind::other;
};

class ProjectPlaces {
public:
  // The places in the files prj writes now; prj itself is not touched.
  explicit ProjectPlaces(const Project& prj);
  // The place of v, a member of the project given; none where no file holds it.
  std::optional<ValuePlace> Of(const double* v) const;
  // "岸壁.TJ2 の 612 行目 2 番目": the place as a message names it; "" where no file holds v.
  std::string Text(const double* v) const;

private:
  const Project& prj_;
  std::map<std::ptrdiff_t, ValuePlace> at_; // by the member's offset in the project
};

// The places found at the first question: finding them writes every file once, and most checks
// name no place at all.
class LazyPlaces {
public:
  explicit LazyPlaces(const Project& prj) : prj_(prj) {}
  std::optional<ValuePlace> Of(const double* v) { return Get().Of(v); }
  std::string Text(const double* v) { return Get().Text(v); }

private:
  const ProjectPlaces& Get() {
    if (!places_)
      places_.emplace(prj_);
    return *places_;
  }
  const Project& prj_;
  std::optional<ProjectPlaces> places_;
};

} // namespace qlv
