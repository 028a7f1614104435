#pragma once
// The engine's failures carry a ready-made message for the user: Message() in
// English, Text() as the template the window shows in the user's language.
#include "messages/CoreMessage.h"

#include <string>

class Viginere_Errors
{
public:
    explicit Viginere_Errors(CoreMessage message) : message_(std::move(message)) {}
    virtual ~Viginere_Errors() = default;
    virtual std::string Message() const { return message_.English(); }
    const CoreMessage& Text() const { return message_; }

private:
    CoreMessage message_;
};

// A run stopped on request (CancelRequest) before it finished. It left the
// input and any old output as they were; callers say so in their own words.
class Viginere_Cancelled : public Viginere_Errors
{
public:
    Viginere_Cancelled();
};

class Ranrot_Errors
{
public:
    Ranrot_Errors() : message_("An unknown error occurred in Ranrot!") {}
    virtual ~Ranrot_Errors() = default;
    virtual std::string Message() const { return message_; }

protected:
    explicit Ranrot_Errors(std::string message) : message_(std::move(message)) {}

private:
    std::string message_;
};

class Ranrot_InitError : public Ranrot_Errors
{
public:
    Ranrot_InitError() : Ranrot_Errors("The random generator could not be inialized!") {}
};

class Ranrot_GetError : public Ranrot_Errors
{
public:
    Ranrot_GetError() : Ranrot_Errors("An error occurred while generating a random number!") {}
};
