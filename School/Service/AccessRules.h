#pragma once

#include <span>

#include "Service/Change.h"
#include "Store/Store.h"

namespace salita {

/// One signed-in account's request, as the access rules judge it.
struct Access {
    Tables& tables;
    std::string uid;
    std::string client;  // the address that the request came from
    Timestamp now;
    std::span<const Change> batch;

    /// A class code that counts as missing, whatever is stored; "" for none.
    std::string refusedClassCode;

    /// Set when a refusal is for too many wrong class codes: who must wait, and how long.
    std::string throttled;

    /// The rules' own records, to be written with the batch if all of it is allowed.
    std::vector<Write> notes;

    bool MayGet(const Document& document);
    bool MayList(const Query& query);
    bool MayWrite(const Change& change);
};

/// Whether judging a read of this document may count a wrong guess, and so needs a transaction that can write.
bool IsGuess(const std::string& path);

}  // namespace salita
