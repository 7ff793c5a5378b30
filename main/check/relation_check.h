// The relation step of the check before a calculation: every row of the relation table
// (rules/input_relations.h) judged on the project data, in the table's order. A row that
// finds something shows one box naming its page, with a line per finding: an OK box for a stop,
// a Yes/No question (No first) for the others.
#pragma once

#include "main/check/check_common.h"
#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// 0: nothing stops the calculation; 1: a stop was shown or a question answered No. Changes
// nothing in the project. A question is not asked on a value that `stopped` holds (the values the
// table of input domains stops) or that a stop row before it named, nor where every value it
// names a question row before it asked about; the values the stop rows name are added to
// `stopped`.
int CheckInputRelations(const Project& prj, UserMessages& msg, check::StoppedValues& stopped);
// The same as a step of the whole check: once `outcome` holds a result that ends the request,
// the questions show their findings without asking. Returns the outcome's result.
int CheckInputRelations(const Project& prj, check::CheckOutcome& outcome,
                        check::StoppedValues& stopped);
// The same after the values outside the table of input domains, found here and not shown.
int CheckInputRelations(const Project& prj, UserMessages& msg);
// The seismic-coefficient trial computes the earth pressure up to its largest coefficient
// kh_bound, where the check before the run judged the design one: the earth pressure's formula
// range (active_formula_range) judged again there, its question asked unless the design
// coefficient already broke it. 0: go on; 1: answered No.
int CheckActiveRangeOfTrial(const Project& prj, double kh_bound, UserMessages& msg);

} // namespace qlv
