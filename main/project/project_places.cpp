/*
 * Finds where a save would put each real value of a project. The constructor runs the four note
 * functions on a copy and keys every noted place by the member's byte offset, so that Of and Text
 * can look up a pointer into the original.
 */
#include "main/project/project_places.h"

#include <memory>

#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/data_path.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"

namespace qlv {
namespace {

// v must point into prj itself: the byte distance matches between two projects only when each
// pointer is measured from its own object.
std::ptrdiff_t OffsetIn(const Project& prj, const double* v) {
  return reinterpret_cast<const char*>(v) - reinterpret_cast<const char*>(&prj);
}

} // namespace

ProjectPlaces::ProjectPlaces(const Project& prj) : prj_(prj) {
  // The writers store trimmed names back: they write a copy, whose members stand at the same
  // offsets (every value lives in the project's own arrays).
  auto copy = std::make_unique<Project>(prj);
  const bool untitled = Untitled(prj);
  struct File {
    void (*note)(Project&, layout::MemberPlaces&);
    const char *ext, *cal;
  };
  static constexpr File kFiles[] = {{NoteJknPlaces, ".TJ2", "VNQJKN.CAL"},
                                    {NoteBlkPlaces, ".TB2", "VNQBLK.CAL"},
                                    {NoteKntPlaces, ".TK2", "VNQKNT.CAL"},
                                    {NoteDapPlaces, ".TD2", "VNQDAP.CAL"}};
  for (const File& f : kFiles) {
    layout::MemberPlaces places;
    f.note(*copy, places);
    const std::string name = untitled ? std::string(f.cal) : prj.PrjTitle + f.ext;
    // The noted pointers lie in the copy, so they are measured from it; a member noted again takes
    // the later place.
    for (const auto& [member, place] : places)
      at_[OffsetIn(*copy, member)] = {name, place.line, place.position, place.kind};
  }
}

// Measures from the referenced project, which must therefore outlive this object.
std::optional<ValuePlace> ProjectPlaces::Of(const double* v) const {
  const auto it = at_.find(OffsetIn(prj_, v));
  if (it == at_.end())
    return std::nullopt;
  return it->second;
}

std::string ProjectPlaces::Text(const double* v) const {
  const std::optional<ValuePlace> p = Of(v);
  if (!p)
    return {};
  return p->file + " の " + std::to_string(p->line) + " 行目 " + std::to_string(p->position) +
         " 番目";
}

} // namespace qlv
