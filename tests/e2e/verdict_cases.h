// A changed sample's expected verdict through the check before a run (every question answered
// Yes) and QLVCAL on the files the main window writes (the check left out, as a hand-edited file
// reaches it), for the tables of cases the relation tests keep.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"

namespace verdict_cases {

using qlv::Project;

enum class Verdict {
  stop,     // the row stops the check before a run and QLVCAL
  domain,   // the input domains stop both, the check naming the page and box
  question, // the row asks, and QLVCAL computes
  sound,    // no box of the row; QLVCAL computes
};

struct Case {
  const char* what;
  const char* sample;
  void (*change)(Project&);
  Verdict verdict;
  const eng::Relation* row; // the row of a stop, question or sound neighbour
  const char* page;         // the page a domain stop names
  std::string line;         // in the box
  std::string engine;       // part of QLVCAL's stop
};

inline void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

inline void Expect(const Case& c) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(c.sample, c.change);
  ASSERT_NE(s.project, nullptr);
  {
    qlv_test::ChangedSample again = qlv_test::build_changed_sample(c.sample, c.change);
    qlv::MessageRecorder msg; // every question answered Yes
    const int result = qlv::CheckInputData(*again.project, msg);
    switch (c.verdict) {
    case Verdict::stop:
    case Verdict::question: {
      const qlv::MessageRecorder::Entry* box = qlv_test::box_of(msg, *c.row);
      ASSERT_NE(box, nullptr) << "no box of " << c.row->key;
      EXPECT_NE(box->text.find(c.line), std::string::npos) << c.line << "\n" << box->text;
      EXPECT_EQ(box->question, c.verdict == Verdict::question);
      EXPECT_EQ(result, c.verdict == Verdict::stop ? 1 : 0);
      break;
    }
    case Verdict::domain: {
      bool stopped = false;
      std::string all;
      for (const qlv::MessageRecorder::Entry& e : msg.entries) {
        all += e.caption + ": " + e.text + "\n";
        stopped = stopped ||
                  (!e.question && e.caption == c.page && e.text.find(c.line) != std::string::npos);
      }
      EXPECT_TRUE(stopped) << "no stop on the page " << c.page << " naming " << c.line << "\n"
                           << all;
      EXPECT_EQ(result, 1);
      break;
    }
    case Verdict::sound:
      EXPECT_EQ(result, 0);
      EXPECT_EQ(qlv_test::box_of(msg, *c.row), nullptr) << c.row->key;
      break;
    }
  }
  const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
  if (c.verdict == Verdict::stop || c.verdict == Verdict::domain) {
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find(c.engine), std::string::npos) << c.engine << "\n" << run.err;
    EXPECT_FALSE(run.results);
    return;
  }
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.results);
}

} // namespace verdict_cases
