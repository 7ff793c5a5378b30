// The per-user settings store: text values by section and key under one application key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace plat {

class SettingsStore {
public:
  virtual ~SettingsStore() = default;
  // nullopt when the value is absent.
  virtual std::optional<std::string> Get(const std::string& section,
                                         const std::string& key) const = 0;
  virtual void Set(const std::string& section, const std::string& key,
                   const std::string& value) = 0;
  // Deletes every key of the section.
  virtual void RemoveSection(const std::string& section) = 0;
};

// Test double kept in memory.
class MemorySettings : public SettingsStore {
public:
  std::optional<std::string> Get(const std::string& section,
                                 const std::string& key) const override {
    auto it = values.find({section, key});
    if (it == values.end())
      return std::nullopt;
    return it->second;
  }
  void Set(const std::string& section, const std::string& key, const std::string& value) override {
    values[{section, key}] = value;
  }
  void RemoveSection(const std::string& section) override {
    std::erase_if(values, [&](const auto& kv) { return kv.first.first == section; });
  }
  std::map<std::pair<std::string, std::string>, std::string> values;
};

} // namespace plat
