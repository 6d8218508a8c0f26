#pragma once
// TScript: a small assembler for the action byte code of the generated movies (pointer
// followers, clocks, preloaders, sound controls). It writes the bytes directly and hands them to
// an action list as one raw block, which the reader parses back into actions.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFAction.h"

namespace brv::gen {

// Movie-clip properties by name.
namespace Prop {
inline constexpr const char* X = "_x";
inline constexpr const char* Y = "_y";
inline constexpr const char* XScale = "_xscale";
inline constexpr const char* YScale = "_yscale";
inline constexpr const char* Rotation = "_rotation";
inline constexpr const char* XMouse = "_xmouse";
inline constexpr const char* YMouse = "_ymouse";
}  // namespace Prop

class TScript {
  public:
    // ---- values
    TScript& Str(const std::string& text);
    TScript& Int(int32_t value);
    TScript& Num(float value);
    // ---- plain actions
    TScript& Op(uint8_t code);
    TScript& Add() { return Op(0x47); }  // Add2
    TScript& Sub() { return Op(0x0B); }
    TScript& Mul() { return Op(0x0C); }
    TScript& Div() { return Op(0x0D); }
    TScript& Less() { return Op(0x48); }
    TScript& Not() { return Op(0x12); }
    TScript& Pop() { return Op(0x17); }
    TScript& Play() { return Op(0x06); }
    TScript& Stop() { return Op(0x07); }
    TScript& GetVar() { return Op(0x1C); }
    TScript& SetVar() { return Op(0x1D); }
    TScript& GetMember() { return Op(0x4E); }
    TScript& SetMember() { return Op(0x4F); }
    TScript& Random() { return Op(0x30); }  // RandomNumber: 0..n-1
    TScript& CallMethod() { return Op(0x52); }
    TScript& NewObject() { return Op(0x40); }

    // ---- composed forms
    // Pushes target's property (target "" is this clip).
    TScript& GetProp(const std::string& target, const char* property);
    // target.property = the value the `value` steps leave on the stack.
    template <class F>
    TScript& SetProp(const std::string& target, const char* property, F value) {
        Var(target).Str(property);
        value(*this);
        return SetMember();
    }
    // Pushes variable `name`.
    TScript& Var(const std::string& name) { return Str(name).GetVar(); }
    template <class F>
    TScript& Let(const std::string& name, F value) {
        Str(name);
        value(*this);
        return SetVar();
    }
    // object.method(no arguments), result left on the stack; `object` is pushed by the steps.
    template <class F>
    TScript& Call0(F object, const std::string& method) {
        Int(0);
        object(*this);
        Str(method);
        return CallMethod();
    }

    // ---- jumps: a label is an index; Mark places it, If and Jump go there
    int NewLabel();
    TScript& Mark(int label);
    TScript& If(int label);  // jumps when the popped value is true
    TScript& Jump(int label);

    // The finished bytes (jump offsets filled in).
    std::vector<uint8_t> Bytes() const;
    // Appends the bytes to an action list as one raw block.
    void AppendTo(TSWFActionList& list) const;

  private:
    void PushRecord(uint8_t type, const std::vector<uint8_t>& data);
    std::vector<uint8_t> bytes_;
    std::vector<long> labels_;
    std::vector<std::pair<size_t, int>> jumps_;  // offset field position, label
};

}  // namespace brv::gen
