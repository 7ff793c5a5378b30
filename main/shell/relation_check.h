// The relation step of the check before a calculation: every row of the relation table
// (engine/core/input_relations.h) judged on the project data, in the table's order. A row that
// finds something shows one box naming its page, with a line per finding: an OK box for a stop,
// a Yes/No question (No first) for the others.
#pragma once

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// 0: nothing stops the calculation; 1: a stop was shown or a question answered No. Changes
// nothing in the project.
int CheckInputRelations(const Project& prj, UserMessages& msg);

} // namespace qlv
