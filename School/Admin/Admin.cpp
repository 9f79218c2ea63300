/*
 * Reads import files into checked accounts and documents, writes a store out in the same format,
 * and changes single documents or passwords. Parsing touches no store: it checks the whole text
 * and hashes the passwords, and only ApplyTo writes, inside the one Write that Import opens. A
 * complaint about an entry passes through Within, which names the entry, so that a message reads
 * from the file inwards. Each export runs inside one Read and streams its entries as it meets
 * them.
 */
#include "Admin/Admin.h"

#include <fmt/core.h>

#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "Cloud/Model/Json.h"
#include "Core/Text.h"
#include "Store/Secrets.h"

namespace salita {
namespace {

/// Runs `read`, and puts the entry's name before any complaint.
void Within(const std::string& entry, const std::function<void()>& read) {
    try {
        read();
    } catch (const BadInput& error) {
        throw BadInput(fmt::format("{}: {}", entry, error.what()));
    }
}

// The index counts from 0 and the message from 1, so index 0 without an email gives "account 1".
std::string AccountName(std::size_t index, std::string_view email) {
    return fmt::format("account {}{}", index + 1, email.empty() ? "" : fmt::format(" ({})", email));
}

std::string ReadPasswordHash(const JsonValue& entry) {
    // The two are equal when both members are there or neither is, so exactly one gets past this.
    if (entry.contains("password") == entry.contains("passwordHash")) {
        throw BadInput("It needs either a \"password\" or a \"passwordHash\".");
    }
    if (entry.contains("password")) {
        const auto password = TextMember(entry, "password");
        if (IsBlank(password)) throw BadInput("The password is empty.");
        Validate({SignInRequest{.password = password}});
        return HashPassword(password);
    }
    auto hash = TextMember(entry, "passwordHash");
    if (!IsPasswordHash(hash)) throw BadInput("\"passwordHash\" is not an Argon2id hash.");
    return hash;
}

std::vector<Account> ReadAccounts(const JsonValue& entries) {
    std::vector<Account> accounts;
    std::set<std::string> uids, emails;
    for (const auto& entry : entries) {
        // The email is read here only to name the entry. When it is missing or no text, the name
        // goes without it and the checks inside complain. The list's size serves as the index,
        // since each earlier entry was either added or ended the reading.
        const bool hasEmail = entry.contains("email") && entry["email"].is_string();
        Within(AccountName(accounts.size(), hasEmail ? TextMember(entry, "email") : ""), [&] {
            AllowMembers(entry, {"uid", "email", "password", "passwordHash"});
            const auto uid = TextMember(entry, "uid");
            const auto email = NormalEmail(TextMember(entry, "email"));
            if (!IsValidId(uid)) throw BadInput("\"uid\" must not be empty or hold a \"/\".");
            if (!email) throw BadInput("\"email\" is not an email address.");
            // `second` is false when the set already held the value. This finds repeats within the
            // file, with emails compared in their normal form; clashes with stored accounts are
            // left to ApplyTo.
            if (!uids.insert(uid).second) throw BadInput("Its uid is used twice.");
            if (!emails.insert(*email).second) throw BadInput("Its email address is used twice.");
            // Hashing with Argon2id is slow on purpose, so it comes after the cheaper checks.
            accounts.push_back({uid, *email, ReadPasswordHash(entry)});
        });
    }
    return accounts;
}

std::map<std::string, Fields> ReadDocuments(const JsonValue& entries) {
    std::map<std::string, Fields> documents;
    for (const auto& entry : entries.items()) {
        Within(fmt::format("document \"{}\"", entry.key()), [&] {
            if (!IsDocumentPath(entry.key())) throw BadInput("The path names no document, as \"teachers/t1\" does.");
            // The reference is to the fields already in the map, so they are checked in place. If
            // a check throws, the whole map is dropped with them.
            const Fields& fields = documents[entry.key()] = FieldsFromJson(entry.value());
            ValidateStoredFields(fields);
            RequireStorableSize(fields);
        });
    }
    return documents;
}

/// One entry at a time, so that a district's export needs no more memory than a classroom's.
void WriteDocuments(Tables& tables, const std::string& path, std::ostream& out) {
    // The caller has already written the opening brace and whatever comes before the documents;
    // this closes the outer object as well.
    out << "  \"documents\": {";
    const char* separator = "\n    ";
    tables.documents.ForEach(path, [&](const Document& document) {
        // The exchange hands out the current separator and leaves the one with a comma for the
        // next entry, so the first has no comma before it and the last none after it. The
        // replacement only indents the layout, because a line break inside a JSON text is escaped.
        out << std::exchange(separator, ",\n    ") << JsonValue(document.path).dump() << ": "
            << ReplaceAll(ToJson(document.fields).dump(2), "\n", "\n    ");
    });
    out << "\n  }\n}\n";
    if (!out.flush()) throw std::runtime_error("the export could not be written");
}

}  // namespace

ImportFile ImportFile::Parse(std::string_view text) {
    const JsonValue json = ParseJsonObject(text);
    // Both members are optional, so an empty object parses to a file that changes nothing, while
    // any other member is refused.
    AllowMembers(json, {"accounts", "documents"});
    ImportFile file;
    if (json.contains("documents"))
        file.documents = ReadDocuments(Member(json, "documents", JsonValue::value_t::object));
    if (json.contains("accounts")) file.accounts = ReadAccounts(Member(json, "accounts", JsonValue::value_t::array));
    return file;
}

ImportFile ImportFile::Load(const std::filesystem::path& file) {
    ImportFile loaded;
    Within(file.string(), [&] { loaded = Parse(ReadWholeFile(file)); });
    return loaded;
}

void ImportFile::ApplyTo(Tables& tables) const {
    // All the accounts named here go before any is added, so that two can swap addresses: if a
    // holds x and b holds y, the file may give y to a and x to b.
    for (const auto& account : accounts) tables.accounts.Remove(account.uid);
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        // With the file's own accounts removed and its emails unique, a match here belongs to an
        // account that the file does not name. The throw leaves earlier changes in the tables, so
        // it is up to the surrounding Write to discard them.
        if (const auto other = tables.accounts.Find(accounts[i].email)) {
            throw BadInput(fmt::format("{}: Its email address belongs to the stored account \"{}\".",
                                       AccountName(i, other->email), other->uid));
        }
        tables.accounts.Add(accounts[i]);
    }
    // Get gives a Document even where nothing is stored, so the same call adds or replaces.
    for (const auto& [path, fields] : documents) tables.documents.Put(tables.documents.Get(path), fields);
}

void Import(Store& store, const ImportFile& file) {
    store.Write([&](Tables& tables) { file.ApplyTo(tables); });
}

void ExportDocuments(Store& store, const std::string& path, std::ostream& out) {
    // An empty path stands for everything. Other paths are checked before the first character goes
    // out.
    if (!path.empty() && !IsDocumentPath(path) && !IsCollectionPath(path)) {
        throw BadInput(fmt::format("\"{}\" names neither a collection nor a document.", path));
    }
    store.Read([&](Tables& tables) {
        out << "{\n";
        WriteDocuments(tables, path, out);
    });
}

void ExportEverything(Store& store, std::ostream& out) {
    store.Read([&](Tables& tables) {
        out << "{\n  \"accounts\": [";
        const char* separator = "\n    ";
        // The members are those that ReadAccounts allows, so the output can be imported again,
        // with hashes in place of passwords.
        for (const auto& [uid, email, hash] : tables.accounts.All()) {
            out << std::exchange(separator, ",\n    ")
                << JsonValue{{"uid", uid}, {"email", email}, {"passwordHash", hash}};
        }
        out << "\n  ],\n";
        WriteDocuments(tables, "", out);
    });
}

bool RemoveDocument(Store& store, const std::string& path) {
    if (!IsDocumentPath(path)) throw BadInput(fmt::format("\"{}\" names no document, as \"teachers/t1\" does.", path));
    bool existed = false;
    // Looking and removing share one Write, so the answer is about the very document that was
    // removed.
    store.Write([&](Tables& tables) {
        const Document stored = tables.documents.Get(path);
        existed = stored.Exists();
        if (existed) tables.documents.Remove(stored);
    });
    return existed;
}

void SetPassword(Store& store, const std::string& email, const std::string& password) {
    Validate({SignInRequest{email, password}});
    RequireLongPassword(password);
    // Hashed before the Write begins, so that the slow work does not hold up other writers.
    const auto hash = HashPassword(password);
    store.Write([&](Tables& tables) {
        const auto account = tables.accounts.Find(email);
        if (!account) throw BadInput(fmt::format("No account has the email address {}.", email));
        // The account is replaced under the same uid and email, not altered in place, since it is
        // the removal that ends its sign-ins.
        tables.accounts.Remove(account->uid);
        tables.accounts.Add({account->uid, account->email, hash});
    });
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), file.string());
    // On Linux a directory can be opened for reading and fails only when it is read, so the check
    // on the stream does not catch it.
    if (std::filesystem::is_directory(file)) throw std::system_error(EISDIR, std::generic_category(), file.string());
    std::ostringstream text;
    // An empty file puts the fail bit on `text`, as nothing was inserted, but the result is still
    // an empty string.
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace salita
