#pragma once

namespace orva
{

class Clocal;
class CmessageQueue;
class ConnectionManager;
class ConnectPage;
class Croot;
class OscCom;
class OscSub;
class QuestionBox;
class WindowSet;

/** The application-wide instances, each existing once. The main content
    component fills this in as it creates them and clears it as it deletes
    them; pages reach the instances here instead of through their owners. */
struct AppContext
{
    Croot* mixer = nullptr;
    Clocal* local = nullptr;
    CmessageQueue* queue = nullptr;
    OscCom* com = nullptr;
    OscSub* sub = nullptr;
    ConnectionManager* connection = nullptr;
    ConnectPage* connectPage = nullptr;
    QuestionBox* questions = nullptr;
    WindowSet* windows = nullptr;

    static AppContext& get() noexcept
    {
        static AppContext context;
        return context;
    }
};

} // namespace orva
