#pragma once

#include <filesystem>
#include <iosfwd>

#include "Store/Store.h"

/// What whoever holds the database can do, past the access rules. Bad input is a `BadInput` that names the entry.
namespace salita {

/// An import file, checked and with its passwords hashed.
struct ImportFile {
    static ImportFile Parse(std::string_view json);
    static ImportFile Load(const std::filesystem::path& file);

    /// Adds or replaces what the file names. An account that it replaces is signed out.
    void ApplyTo(Tables& tables) const;

    std::vector<Account> accounts;
    std::map<std::string, Fields> documents;  // by path
};

/// All or nothing.
void Import(Store& store, const ImportFile& file);

/// Writes the documents at or under `path`, or all for "", in the import format.
void ExportDocuments(Store& store, const std::string& path, std::ostream& out);

/// Writes every document and every account, with its password's hash.
void ExportEverything(Store& store, std::ostream& out);

/// Removes the one document at `path`, such as a row of a class's board, and nothing under it. Returns whether there
/// was one.
bool RemoveDocument(Store& store, const std::string& path);

/// Also signs the account out everywhere, and forgives its wrong guesses.
void SetPassword(Store& store, const std::string& email, const std::string& password);

/// The whole of a file. Throws when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace salita
