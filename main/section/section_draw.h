// Drawing of the cross-section on a Canvas in twips: the wall blocks, the levels, loads and
// marks, and the whole repaint in its layer order. The routines read the project and the editor
// state only; the automatic crest level is stored by ApplyAutoCrest (section_data.h), never by a
// repaint.
#pragma once

#include "main/pages/editor_state.h"
#include "main/project/project.h"
#include "platform/canvas.h"

namespace qlv {

// Block `i` in mode 0 (normal) or 1 (highlighted); nothing for an empty slot.
void DrawBlk(Canvas& c, const Project& prj, const EditorState& es, int i, int mode);
void DrawBlkLetter(Canvas& c, const Project& prj, const EditorState& es, int i, int mode);
// The kind-specific lines of a caisson or cellular block (part of DrawBlk).
void DrawKsn(Canvas& c, const BlkRec& b, const EditorState& es);

void DrawLevels(Canvas& c, const Project& prj, const EditorState& es);
void DrawSurcharge(Canvas& c, const Project& prj, const EditorState& es);
void DrawSnapMark(Canvas& c, const EditorState& es);
void DrawRelatedBlocks(Canvas& c, const Project& prj, const EditorState& es, int k);
void DrawStudyPoints(Canvas& c, const Project& prj, const EditorState& es, int k);
void DrawActionPoints(Canvas& c, const Project& prj, const EditorState& es, int k, bool numbered);
void DrawToePoints(Canvas& c, const Project& prj, const EditorState& es, int k);
void DrawLayerSegment(Canvas& c, const Project& prj, const EditorState& es, int k, int j);
void DrawDimPoints(Canvas& c, const Project& prj, const EditorState& es);
void DrawAnchor(Canvas& c, const Project& prj, const EditorState& es);

// The whole canvas, layer by layer.
void PaintCanvas(Canvas& c, const Project& prj, const EditorState& es);

} // namespace qlv
