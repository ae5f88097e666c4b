/*
 * Keeps the table of operations by name, which Operations objects fill and Find searches, and
 * reads payload fields for the operations.
 */
#include "server/operation.h"

#include "engine/data/json.h"

namespace server {
namespace {

// Built on first use, because Operations objects in other source files may be constructed before
// this file's own globals.
std::map<std::string, Operation>& Table() {
  static std::map<std::string, Operation> table;
  return table;
}

}  // namespace

std::string Call::Text(const std::string& key) const {
  const auto field = payload.find(key);
  if (field == payload.end() || field->is_null()) return "";
  return field->is_string() ? field->get<std::string>() : engine::WireText(*field);
}

std::string Call::WithFileUrls(std::string text) const {
  const std::string mark = "{files}/";
  for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos;) {
    text.replace(at, mark.size(), FileUrl(""));
  }
  return text;
}

Operations::Operations(std::initializer_list<Operation> rows) {
  // For a repeated name emplace keeps the row that came first.
  for (const Operation& row : rows) Table().emplace(row.name, row);
}

const Operation* Operations::Find(const std::string& name) {
  const auto row = Table().find(name);
  return row == Table().end() ? nullptr : &row->second;
}

}  // namespace server
