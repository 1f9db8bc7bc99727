/*
 * Copies fields by running the declarations twice: a first pass over the source notes each
 * member's name, address and type, and a second over the target takes those entries in turn and
 * copies each into the member it meets. Fields are paired by place, so both passes must declare
 * the same names and types in the same order, or std::logic_error is thrown.
 */
#include "platform/serialization/FieldCopy.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace mr {
namespace {

// The members of the source, in declaration order.
class CollectVisitor final : public FieldVisitor {
public:
    struct Member {
        std::string_view Name;
        const void* Address;
        const std::type_info* Type;
    };
    std::vector<Member> Members;

protected:
    void Visit(std::string_view name, FieldAccess& field) override {
        // The FieldAccess lives only for this call, so the member's own address and type are kept
        // instead of it.
        Members.push_back({name, field.Address(), &field.Type()});
    }
};

class CopyVisitor final : public FieldVisitor {
public:
    CopyVisitor(const std::vector<CollectVisitor::Member>& source, CopyContext& context)
        : _source(source), _context(context) {}
    size_t Next = 0;

protected:
    void Visit(std::string_view name, FieldAccess& field) override {
        // Both sides run the same declarations; a mismatch is a bug in a Fields method.
        if (Next >= _source.size() || _source[Next].Name != name ||
            *_source[Next].Type != field.Type()) {
            throw std::logic_error("field " + std::string(name) +
                                   " is declared differently on the two sides of a copy");
        }
        field.CopyFrom(_source[Next++].Address, _context);
    }

private:
    const std::vector<CollectVisitor::Member>& _source;
    CopyContext& _context;
};

}  // namespace

void CopyFieldsWith(const std::function<void(FieldVisitor&)>& source,
                    const std::function<void(FieldVisitor&)>& target, CopyContext& context) {
    CollectVisitor collect;
    source(collect);
    CopyVisitor copy(collect.Members, context);
    target(copy);
    // Visit refuses a surplus target field; this refuses a target that stops early, say after 2 of
    // 3.
    if (copy.Next != collect.Members.size()) {
        throw std::logic_error("the two sides of a copy declare different fields");
    }
}

}  // namespace mr
