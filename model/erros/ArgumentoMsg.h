#pragma once
// One typed argument of a message format ("%s", "%d", "%m"...). Arguments are always
// inserted as data: their text is never read as a format.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

class ArgumentoMsg {
public:
    ArgumentoMsg(int v) : valor_(static_cast<long long>(v)) {}
    ArgumentoMsg(long v) : valor_(static_cast<long long>(v)) {}
    ArgumentoMsg(long long v) : valor_(v) {}
    ArgumentoMsg(unsigned v) : valor_(static_cast<long long>(v)) {}
    ArgumentoMsg(unsigned long v) : valor_(static_cast<long long>(v)) {}
    ArgumentoMsg(double v) : valor_(static_cast<long double>(v)) {}
    ArgumentoMsg(long double v) : valor_(v) {}
    ArgumentoMsg(const char* v) : valor_(std::string(v ? v : "")) {}
    ArgumentoMsg(std::string v) : valor_(std::move(v)) {}
    ArgumentoMsg(std::string_view v) : valor_(std::string(v)) {}
    ArgumentoMsg(bool) = delete;

    const long long* Inteiro() const { return std::get_if<long long>(&valor_); }
    const long double* Real() const { return std::get_if<long double>(&valor_); }
    const std::string* Texto() const { return std::get_if<std::string>(&valor_); }

private:
    std::variant<long long, long double, std::string> valor_;
};

using ArgumentosMsg = std::vector<ArgumentoMsg>;
