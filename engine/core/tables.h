// The engine's fixed-capacity tables: one process-wide record, zero at start, reset by tests.
#pragma once

namespace eng {

struct EngineData {
  int marume_rule_sw = 0;  // rounding rule of the design conditions: 0 rule A, else rule B
  int marume_sw = 0;       // line 2 of "MARUME.DAT": 1 turns the unit 0.001 into 0.01
};

extern EngineData g;

// Back to the state at process start (every table and count zero, texts empty).
void reset_engine_data();

}  // namespace eng
