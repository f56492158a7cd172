/*
 * Implements the five-element socket control on QTcpServer and QTcpSocket, with each element
 * holding at most a listening server or one connected socket. Attach hooks a socket's readyRead,
 * disconnected and errorOccurred signals so they only queue work, and Detach tears the objects
 * down with deleteLater. Post keeps at most one queued Deliver per element, and Deliver raises
 * DataArrival and then CloseEvent; Poll calls Deliver directly. Incoming connections wait
 * unparented in pending_ under a request id until the ConnectionRequest handler calls Accept, or
 * they are aborted. Every queued call first checks that the element still holds the same object.
 */
#include "platform/Winsock.h"
#include "platform/Connect.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

namespace platform {

namespace {
// Maps Qt's socket errors onto the game's error numbers; any error not listed here comes out as
// sckOtherError.
int ErrorNumber(QAbstractSocket::SocketError e) {
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        return sckConnectionRefused;
    case QAbstractSocket::AddressInUseError:
        return sckAddressInUse;
    case QAbstractSocket::SocketAccessError:
        return sckAccessDenied;
    case QAbstractSocket::HostNotFoundError:
        return sckHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return sckTimedOut;
    case QAbstractSocket::NetworkError:
        return sckConnectionReset;
    default:
        return sckOtherError;
    }
}
} // namespace

// Element 0 is loaded from construction, and Load and Unload both refuse index 0, so it stays
// loaded for the object's life.
Winsock::Winsock() {
    el_[0].loaded = true;
}

// Detach does nothing on an element with no server or socket; pending requests are deleted
// outright because OnNewConnection took them out of the server's ownership.
Winsock::~Winsock() {
    for (int i = 0; i < kElements; ++i)
        Detach(i);
    for (auto& [id, s] : pending_)
        delete s;
}

// Throws std::out_of_range for an index outside 0 to 4 or an element not loaded, so every public
// call that goes through At rejects an unloaded element; the const overload reuses this check.
Winsock::Element& Winsock::At(int i) {
    if (i < 0 || i >= kElements || !el_[static_cast<size_t>(i)].loaded)
        throw std::out_of_range("Winsock1: no element " + std::to_string(i));
    return el_[static_cast<size_t>(i)];
}
const Winsock::Element& Winsock::At(int i) const {
    return const_cast<Winsock*>(this)->At(i);
}

bool Winsock::Exists(int i) const {
    return i >= 0 && i < kElements && el_[static_cast<size_t>(i)].loaded;
}

void Winsock::Load(int i) {
    if (i <= 0 || i >= kElements) throw std::out_of_range("Winsock1: cannot load element");
    if (el_[static_cast<size_t>(i)].loaded) throw std::logic_error("Winsock1: element already loaded");
    // A fresh Element drops the port and flags an earlier Unload left behind.
    el_[static_cast<size_t>(i)] = Element{};
    el_[static_cast<size_t>(i)].loaded = true;
}

void Winsock::Unload(int i) {
    if (i <= 0) throw std::out_of_range("Winsock1: element 0 cannot be unloaded");
    // The sockets are detached before loaded is cleared, so a later Load starts with no server and
    // no socket.
    Detach(i);
    At(i).loaded = false;
}

// Sockets are deleted later: a nested wait may still be inside one of their signals.
void Winsock::Detach(int i) {
    Element& e = el_[static_cast<size_t>(i)];
    if (e.server) {
        // Cutting the object's signals to this Winsock first keeps the close from raising
        // readyRead, disconnected or an error through our handlers.
        e.server->disconnect(this);
        e.server->close();
        e.server->deleteLater();
        e.server = nullptr;
    }
    if (e.socket) {
        e.socket->disconnect(this);
        // What was written goes out before the connection closes.
        e.socket->flush();
        e.socket->disconnectFromHost();
        e.socket->deleteLater();
        e.socket = nullptr;
    }
    // Only the flags are reset; loaded and localPort are left as they are.
    e.peerClosed = e.closeReported = e.failed = e.deliveryPosted = false;
}

// Qt's socket signals only note that something came: the handlers run from a queued call,
// so no box or nested loop of ours ever runs inside a socket's own signal, and a socket
// deleted meanwhile is not on the stack when its signal returns.
void Winsock::Attach(int i, QTcpSocket* s) {
    Element& e = At(i);
    e.socket = s;
    platform::Connect(s, &QTcpSocket::readyRead, this, "socket", [this, i, s] { Post(i, s); });
    platform::Connect(s, &QTcpSocket::disconnected, this, "socket", [this, i, s] {
        // A disconnect from a socket the element no longer holds is ignored.
        if (!Owns(i, s)) return;
        At(i).peerClosed = true;
        Post(i, s);
    });
    platform::Connect(s, &QTcpSocket::errorOccurred, this, "socket",
                      [this, i, s](QAbstractSocket::SocketError err) {
                          // The text is taken while the signal runs, so the queued call touches
                          // the socket only after Owns confirms it.
                          const QString text = s->errorString();
                          platform::Later(0, this, "socket", [this, i, s, err, text] {
                              if (Owns(i, s)) OnError(i, err, text);
                          });
                      });
}

bool Winsock::Owns(int i, const QTcpSocket* s) const {
    // Every queued handler tests this, so a call queued for a socket since detached or replaced
    // does nothing.
    return Exists(i) && s && el_[static_cast<size_t>(i)].socket == s;
}

// One delivery waits in the queue per element: it reads whatever came in the meantime.
void Winsock::Post(int i, QTcpSocket* s) {
    // For example, three readyRead signals before the event loop turns queue one call, and its
    // Deliver reads all the bytes then available.
    if (!Owns(i, s) || At(i).deliveryPosted) return;
    At(i).deliveryPosted = true;
    platform::Later(0, this, "socket", [this, i, s] {
        if (!Owns(i, s)) return;
        // Cleared before Deliver so that data arriving during a handler's nested loop can queue
        // the next delivery.
        At(i).deliveryPosted = false;
        Deliver(i);
    });
}

int Winsock::State(int i) const {
    const Element& e = At(i);
    // A server takes precedence over any socket state and is either listening or closed.
    if (e.server) return e.server->isListening() ? sckListening : sckClosed;
    if (!e.socket) return sckClosed;
    if (e.failed) return sckError;
    // The failed and peerClosed flags override Qt's own state, so a socket whose peer has left
    // reads sckClosing rather than whatever Qt reports.
    if (e.peerClosed) return sckClosing;
    switch (e.socket->state()) {
    case QAbstractSocket::HostLookupState:
        return sckResolvingHost;
    case QAbstractSocket::ConnectingState:
        return sckConnecting;
    case QAbstractSocket::ConnectedState:
        return sckConnected;
    case QAbstractSocket::ClosingState:
        return sckClosing;
    case QAbstractSocket::BoundState:
        return sckOpen;
    default:
        return sckClosed;
    }
}

QString Winsock::LocalIP() const {
    // Returns the first non-loopback IPv4 address in the order Qt lists them; failing that, the
    // last loopback IPv4 address seen; IPv6 addresses are skipped.
    QString loopback;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol) continue;
        if (!a.isLoopback()) return a.toString();
        loopback = a.toString();
    }
    return loopback;
}

int Winsock::LocalPort(int i) const {
    const Element& e = At(i);
    if (e.server && e.server->isListening()) return e.server->serverPort();
    if (e.socket && e.socket->state() == QAbstractSocket::ConnectedState) return e.socket->localPort();
    // Without a live server or connection, the port last given to SetLocalPort is reported; Close
    // keeps it.
    return e.localPort;
}

void Winsock::SetLocalPort(int i, int port) {
    At(i).localPort = port;
}

QString Winsock::RemoteHostIP(int i) const {
    const Element& e = At(i);
    return e.socket ? e.socket->peerAddress().toString() : QString();
}

bool Winsock::Listen(int i, int port, int* errorNumber, QString* description) {
    // Any earlier server or socket goes first, so the element holds only the new server.
    Detach(i);
    Element& e = At(i);
    e.server = new QTcpServer(this);
    QTcpServer* server = e.server;
    platform::Connect(server, &QTcpServer::newConnection, this, "socket", [this, i, server] {
        platform::Later(0, this, "socket", [this, i, server] {
            // A call queued for a server since replaced or detached finds another pointer and is
            // dropped.
            if (Exists(i) && At(i).server == server) OnNewConnection(i);
        });
    });
    if (e.server->listen(bindAddress, static_cast<quint16>(port))) return true;
    // The error is read before Detach, which closes the server and schedules its deletion.
    if (errorNumber) *errorNumber = ErrorNumber(e.server->serverError());
    if (description) *description = e.server->errorString();
    Detach(i);
    return false;
}

void Winsock::OnNewConnection(int i) {
    // Exists and the server are rechecked on every pass because the ConnectionRequest handler may
    // close or unload the element.
    while (Exists(i) && At(i).server && At(i).server->hasPendingConnections()) {
        QTcpSocket* s = At(i).server->nextPendingConnection();
        // Unparented so that deleting the server leaves the waiting socket alive.
        s->setParent(nullptr);
        // Ids count up from 1 and are never reused.
        const int id = nextRequest_++;
        pending_[id] = s;
        ConnectionRequest(i, id);
        // A request nobody accepted is dropped, as the control did.
        auto it = pending_.find(id);
        // Accept erases its request from pending_, so one still found here was not taken.
        if (it != pending_.end()) {
            it->second->abort();
            it->second->deleteLater();
            pending_.erase(it);
        }
    }
}

void Winsock::Connect(int i, const QString& host, int port) {
    Detach(i);
    auto* s = new QTcpSocket(this);
    // Attached before connectToHost so that the lookup, the connect and any failure are all
    // caught.
    Attach(i, s);
    s->connectToHost(host, static_cast<quint16>(port));
}

void Winsock::Accept(int i, int requestId) {
    auto it = pending_.find(requestId);
    // An unknown id, or one already accepted or dropped, throws std::invalid_argument.
    if (it == pending_.end()) throw std::invalid_argument("Winsock1: no such connection request");
    QTcpSocket* s = it->second;
    pending_.erase(it);
    Detach(i);
    // Reparented so the destructor's Detach deletes it with the control.
    s->setParent(this);
    Attach(i, s);
    // Data or a close that came before the accept is not signalled again.
    if (s->state() != QAbstractSocket::ConnectedState) At(i).peerClosed = true;
    if (s->bytesAvailable() > 0 || At(i).peerClosed) Post(i, s);
}

qint64 Winsock::SendData(int i, const QByteArray& bytes) {
    Element& e = At(i);
    // Returns -1 when there is no socket or the peer has closed; otherwise the count written,
    // flushed at once.
    if (!e.socket || e.peerClosed) return -1;
    const qint64 n = e.socket->write(bytes);
    e.socket->flush();
    return n;
}

qint64 Winsock::BytesReceived(int i) const {
    const Element& e = At(i);
    return e.socket ? e.socket->bytesAvailable() : 0;
}

QByteArray Winsock::GetData(int i) {
    Element& e = At(i);
    // readAll empties the buffer, so BytesReceived reads 0 afterwards until more arrives.
    return e.socket ? e.socket->readAll() : QByteArray();
}

void Winsock::Close(int i) {
    // Unlike most calls, an unloaded element is ignored here rather than throwing.
    if (!Exists(i)) return;
    const int port = At(i).localPort;
    Detach(i);
    At(i).localPort = port;
}

void Winsock::CloseAll() {
    // Elements 1 to 4 are unloaded; element 0 is only closed because it cannot be unloaded.
    for (int i = kElements - 1; i >= 0; --i) {
        if (!Exists(i)) continue;
        if (i > 0)
            Unload(i);
        else
            Close(i);
    }
}

// Data first, then the close: the peer's last words are handled before its leaving.
void Winsock::Deliver(int i) {
    if (!Exists(i) || !At(i).socket) return;
    QTcpSocket* s = At(i).socket;
    if (s->bytesAvailable() > 0) DataArrival(i, s->bytesAvailable());
    // The DataArrival handler may have closed, unloaded or replaced the socket, so it is checked
    // again.
    if (!Exists(i) || At(i).socket != s) return;
    Element& e = At(i);
    // The close is reported only once every byte has been read; if the handler left data,
    // CloseEvent waits for a later Deliver or Poll, and closeReported limits it to once per
    // connection.
    if (e.peerClosed && !e.closeReported && s->bytesAvailable() == 0) {
        e.closeReported = true;
        CloseEvent(i);
    }
}

bool Winsock::Poll() {
    bool any = false;
    for (int i = 0; i < kElements; ++i) {
        if (!Exists(i) || !At(i).socket) continue;
        const Element& e = At(i);
        if (e.socket->bytesAvailable() > 0 || (e.peerClosed && !e.closeReported)) {
            any = true;
            // Runs Deliver without the queue; a delivery still queued will then find nothing new
            // to raise.
            Deliver(i);
        }
    }
    return any;
}

void Winsock::OnError(int i, int qtError, const QString& text) {
    // An orderly close by the peer is reported by the disconnect, not as an error.
    if (qtError == QAbstractSocket::RemoteHostClosedError || !Exists(i)) return;
    // Only a refused connection, an unknown host or a timeout mark the element failed, which State
    // reports as sckError; other errors are raised but leave the state as it is.
    if (qtError == QAbstractSocket::ConnectionRefusedError || qtError == QAbstractSocket::HostNotFoundError ||
        qtError == QAbstractSocket::SocketTimeoutError)
        At(i).failed = true;
    Error(i, ErrorNumber(static_cast<QAbstractSocket::SocketError>(qtError)), text);
}

} // namespace platform
