// The sample projects under examples/: each is filled in code and saved with SaveProjectFiles, so
// the files are regenerated (make_examples write), never edited by hand. A new user opens them;
// the end-to-end tests run the engine on them.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv::samples {

struct Sample {
  const char* id;    // folder under examples/ and under the golden copies
  const char* title; // base name of the four project files (UTF-8)
  const char* what;  // one line for listings
  // Fills a project that holds the defaults of a new project; false after a refused step (the
  // message tells which).
  bool (*build)(Project& prj, UserMessages& msg);
};

// Every sample, in a fixed order.
std::span<const Sample> AllSamples();

// The sample of that id, or nullptr.
const Sample* FindSample(std::string_view id);

// The folder of the block-shape catalogue that the samples take their shapes from.
std::filesystem::path CatalogFolder(const std::filesystem::path& examples_root);

// examples_root / id / title, without extension; and the conditions file of it.
std::filesystem::path SampleBase(const std::filesystem::path& examples_root, const Sample& s);
std::filesystem::path SampleConditionsFile(const std::filesystem::path& examples_root,
                                           const Sample& s);

// A new project (defaults) built as the sample; the catalogue is read from examples_root.
bool BuildSample(const Sample& s, const std::filesystem::path& examples_root, Project& prj,
                 UserMessages& msg);

// Builds the sample and saves its four project files at SampleBase under out_root (created when
// missing); the catalogue is read from examples_root.
bool WriteSample(const Sample& s, const std::filesystem::path& examples_root,
                 const std::filesystem::path& out_root, UserMessages& msg);

} // namespace qlv::samples
