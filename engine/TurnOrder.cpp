/*
 * Decides which seat plays first from the ranks on top of the side piles, lays out the turn order
 * and steps through it. On a remote it maps the host's seat numbers onto this table's seats. It
 * also builds and reads the "DK" stock message that carries a stock between host and remotes. Toss
 * picks Pturn, and WhosOnFirst turns it into the ring Eng.TurnOrder that Turn_Advance walks. A
 * received message in Com.NetDeck goes through Stock_Parse, which checks it into a StockRead
 * without touching the deck; only then does Stock_Apply write the cards and house rules into Eng
 * and Com.
 */
#include "engine/TurnOrder.h"
#include "common/Card.h"
#include "common/NetCodes.h"
#include "common/Shared.h"
#include "common/TextForm.h"
#include "engine/Exchange.h"
#include "engine/Flow.h"
#include "engine/Model.h"
#include "engine/Seats.h"
#include "platform/Services.h"

#include <algorithm>
#include <utility>
#include <vector>

int Toss_Choose(const std::array<int, 4>& ranks, int& tie) {
    // (rank, seat) pairs, sorted highest rank first; equal ranks keep their seat order.
    std::array<std::pair<int, int>, 4> toss{};
    for (int e = 0; e < 4; ++e)
        toss[e] = {ranks[e], e + 1};
    // Swaps happen only on a strictly lower rank, so equal ranks keep ascending seat order after
    // the bubble sort.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int e = 0; e <= 2; ++e) {
            if (toss[e].first < toss[e + 1].first) {
                std::swap(toss[e], toss[e + 1]);
                swapped = true;
            }
        }
    }
    // Counts how many neighbouring pairs at the top share the highest rank; tie becomes the number
    // of seats in that tie, or 0. Example: ranks 5, 9, 9, 2 sort to seats 2, 3, 1, 4, shared is 1,
    // tie is 2, and seat 2 or 3 is chosen at random.
    int shared = 0;
    for (int e = 0; e <= 2 && toss[e].first == toss[e + 1].first; ++e)
        ++shared;
    if (shared == 0) {
        tie = 0;
        return toss[0].second;
    }
    tie = shared + 1;
    const int pick = static_cast<int>(platform::Rnd() * (shared + 1));
    // std::min keeps the index within the tied seats whatever Rnd returns.
    return toss[std::min(pick, shared)].second;
}

namespace {
std::array<int, 4> SideTopRanks() {
    std::array<int, 4> ranks{};
    // The human's side top is the rank row of slot 1 of PlayerCards; the other seats' come from
    // their records.
    ranks[0] = Eng.PlayerCards(1, 1);
    // A record of a seat that does not play may still hold an old card: it does not take part.
    for (int seat = 2; seat <= 4; ++seat)
        ranks[seat - 1] = seat <= Com.NumPlayers ? SeatRecordOf(seat).RecCards(1, 1) : 0;
    return ranks;
}
} // namespace

void Toss() {
    Com.Pturn = Toss_Choose(SideTopRanks(), Eng.TossTie);
}

bool Toss_Won(int seat) {
    if (seat < 1 || seat > Com.NumPlayers) return false;
    const std::array<int, 4> ranks = SideTopRanks();
    // Every seat sharing the highest rank counts as a winner here, unlike Toss, which picks just
    // one of them.
    return ranks[static_cast<size_t>(seat - 1)] == *std::max_element(ranks.begin(), ranks.end());
}

void WhosOnFirst() {
    int s = Com.Pturn;
    // The order starts at Pturn and wraps past the last seat: with 3 players and Pturn 2 it is 2,
    // 3, 1.
    for (int e = 1; e <= Com.NumPlayers; ++e) {
        Eng.TurnOrder(e) = s;
        s = s + 1 > Com.NumPlayers ? 1 : s + 1;
    }
    Eng.TurnPos = 1;
    Com.Pturn = Eng.TurnOrder(1);
    Lines_TurnBegins(Com.Pturn);
}

void Turn_Advance() {
    ++Eng.TurnPos;
    // Wraps after the last position, and also resets a position that is out of range.
    if (Eng.TurnPos > Com.NumPlayers || Eng.TurnPos < 1) Eng.TurnPos = 1;
    Com.Pturn = Eng.TurnOrder(Eng.TurnPos);
}

namespace {

// Host seat 1..4 to local seat on a remote player's table. Each local seat holds
// the player who follows the previous one in the host's turn order.
struct SeatMapRow {
    int players;
    int netSeat; // 0: any
    std::array<int, 4> local;
};
// Traced: with 4 players and netSeat 2, host seat 3 becomes local seat 1 and host seat 1 becomes
// local seat 3; a two-player game matches any netSeat and swaps seats 1 and 2.
constexpr SeatMapRow kSeatMap[] = {
    {2, 0, {2, 1, 0, 0}}, {3, 1, {3, 1, 2, 0}}, {3, 2, {2, 3, 1, 0}},
    {4, 1, {4, 1, 2, 3}}, {4, 2, {3, 4, 1, 2}}, {4, 3, {2, 3, 4, 1}},
};

const SeatMapRow* SeatMapFor(int players, int netSeat) {
    for (const auto& row : kSeatMap)
        if (row.players == players && (row.netSeat == 0 || row.netSeat == netSeat)) return &row;
    return nullptr;
}

} // namespace

int HostToLocalSeat(int players, int netSeat, int hostSeat) {
    const SeatMapRow* row = SeatMapFor(players, netSeat);
    // 0 means no mapping: an unlisted table size or seat, or a host seat beyond the players.
    if (!row || hostSeat < 1 || hostSeat > players) return 0;
    return row->local[hostSeat - 1];
}

bool SeatMapValid(int players, int netSeat) {
    return SeatMapFor(players, netSeat) != nullptr;
}

void PturnCalculate() {
    // A seat number outside the table stands for the host's own seat.
    const int host = Com.Pturn >= 1 && Com.Pturn <= Com.NumPlayers ? Com.Pturn : 1;
    const int local = HostToLocalSeat(Com.NumPlayers, Com.NetSeat, host);
    // Without a mapping, Pturn is left as it was.
    if (local != 0) Com.Pturn = local;
}

QString Stock_Message(const BArray<int, 2>& deck, int count, const QString& peerVersion,
                      const StockRules* rules) {
    QString text = QStringLiteral("DK ");
    auto field = [&text](long long v) { text += NumStr(v) + QLatin1Char('#'); };
    // Peers at or below the old version get ranks, and peers above the ranks-only version get card
    // numbers; a peer meeting both conditions gets both lists, ranks first, in the order
    // Stock_Read reads them.
    if (Version_AtMost(peerVersion, kOldPeerVersion))
        for (int i = 1; i <= count; ++i)
            field(deck(1, i));
    if (Version_Above(peerVersion, kVersionRanksOnly)) {
        for (int i = 1; i <= count; ++i)
            field(deck(0, i));
        // House rules follow the numbers only when given: side size, forced cards, and two flags
        // written as -1 or 0, so a 10-card stock sent with numbers and rules has 14 fields.
        if (rules) {
            field(rules->SideSize);
            field(rules->ForcedCards);
            field(rules->NoWildAce ? -1 : 0);
            field(rules->DecksSeparate ? -1 : 0);
        }
    }
    return text;
}

namespace {

// What a stock message holds for the host's version: ranks, card numbers, house rules.
struct StockLayout {
    bool ranks = false, numbers = false, readRules = false;
    int fewest = 0, most = 0; // fields
};

StockLayout Stock_Layout(const QString& hostVersion, int count, bool withRules) {
    StockLayout l;
    l.ranks = Version_AtMost(hostVersion, kOldPeerVersion);
    l.numbers = Version_Above(hostVersion, kVersionRanksOnly);
    // Rule fields are read only for hosts whose version number is above 51; otherwise up to four
    // trailing fields are tolerated but not read. Example: 10 numbers with rules read allow 13 or
    // 14 fields, since the last rule field is optional.
    l.readRules = withRules && l.numbers && NumVal(hostVersion) > 51;
    const int list = (l.ranks ? count : 0) + (l.numbers ? count : 0);
    l.fewest = l.most = list;
    if (withRules && l.numbers) {
        l.most = list + 4;
        if (l.readRules) l.fewest = list + 3;
    }
    return l;
}

// Every field of NetDeck in order: the first from the start of the text, the others after each "#".
std::vector<int> Stock_Values(int fields) {
    std::vector<int> values;
    values.reserve(static_cast<size_t>(fields));
    // NetDeckPos is reset before the walk, so fields are taken from the start of NetDeck whatever
    // an earlier read left.
    Com.NetDeckPos = 0;
    values.push_back(NumVal16(Com.NetDeck));
    for (int f = 1; f < fields; ++f)
        values.push_back(Netl.Recover_NextField());
    return values;
}

// Each reader takes its fields from `k` on; it names what is wrong, or gives nullptr.
const char* Stock_ReadRanks(const std::vector<int>& values, size_t& k, int count, StockRead& out) {
    // Index 0 stays unused, so the ranks line up with the 1-based deck positions.
    out.ranks.assign(static_cast<size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i) {
        const int r = values[k++];
        if (r < 1 || r > kRankKing) return "a rank is not a card's";
        out.ranks[static_cast<size_t>(i)] = r;
    }
    return nullptr;
}

const char* Stock_ReadNumbers(const std::vector<int>& values, size_t& k, int count, int totalCards,
                              StockRead& out) {
    out.numbers.assign(static_cast<size_t>(count) + 1, 0);
    // A repeated number is refused, so a parsed stock holds each card at most once.
    std::vector<bool> seen(static_cast<size_t>(totalCards) + 1, false);
    for (int i = 1; i <= count; ++i) {
        const int n = values[k++];
        if (n < 1 || n > totalCards) return "a card number is out of range";
        if (seen[static_cast<size_t>(n)]) return "a card is missing and another given twice";
        seen[static_cast<size_t>(n)] = true;
        out.numbers[static_cast<size_t>(i)] = n;
    }
    return nullptr;
}

const char* Stock_ReadRules(const std::vector<int>& values, size_t& k, StockRead& out) {
    const int side = values[k++];
    const int forced = values[k++];
    const int wildAce = values[k++];
    // Only side sizes 9, 14, 19 and 25 and forced-card counts 0 to 7 are accepted; any nonzero
    // wild-ace field means no wild ace.
    if (side != 9 && side != 14 && side != 19 && side != 25) return "its side-pile size is unknown";
    if (forced < 0 || forced > 7) return "its forced-card rule is unknown";
    out.rules.SideSize = side;
    out.rules.ForcedCards = forced;
    out.rules.NoWildAce = wildAce != 0;
    out.hasRules = true;
    // The separate-decks field is optional; hasSeparate records whether it came, and without it
    // Stock_Apply leaves that setting alone.
    if (k < values.size()) {
        out.hasSeparate = true;
        out.rules.DecksSeparate = values[k++] != 0;
    }
    return nullptr;
}

// The fields of NetDeck read into `out`; what is wrong with them, or nullptr.
const char* Stock_Read(const QString& hostVersion, int count, int totalCards, bool withRules,
                       StockRead& out) {
    const QString& text = Com.NetDeck;
    // Every field ends in "#"; anything after the last one is a torn field.
    const int last = static_cast<int>(text.lastIndexOf(QLatin1Char('#')));
    // A message with no "#" at all, or with anything but blanks after the last one, is refused
    // before any field is read.
    if (last < 0 || !text.mid(last + 1).trimmed().isEmpty()) return "a field is torn off";
    const int fields = static_cast<int>(text.count(QLatin1Char('#')));
    const StockLayout l = Stock_Layout(hostVersion, count, withRules);
    // A count below 1 is refused too, so an empty stock never parses.
    if (count < 1 || fields < l.fewest || fields > l.most) return "it holds too few or too many fields";
    const std::vector<int> values = Stock_Values(fields);
    size_t k = 0;
    const char* wrong = nullptr;
    // The readers run in the order Stock_Message writes (ranks, numbers, rules), each one
    // continuing from k.
    if (l.ranks) wrong = Stock_ReadRanks(values, k, count, out);
    if (!wrong && l.numbers) wrong = Stock_ReadNumbers(values, k, count, totalCards, out);
    if (!wrong && l.readRules) wrong = Stock_ReadRules(values, k, out);
    return wrong;
}

} // namespace

bool Stock_Parse(const QString& hostVersion, int count, int totalCards, bool withRules, StockRead& out,
                 QString* why) {
    // out is reset first, so nothing of an earlier read survives; on failure it may still hold the
    // fields read before the fault, and why is written only when a pointer is given.
    out = StockRead{};
    const char* wrong = Stock_Read(hostVersion, count, totalCards, withRules, out);
    if (wrong && why) *why = QLatin1String(wrong);
    return wrong == nullptr;
}

void Stock_Apply(const StockRead& in, const QString& hostVersion, int count) {
    if (!in.ranks.empty())
        for (int i = 1; i <= count; ++i)
            Eng.Deck(1, i) = in.ranks[static_cast<size_t>(i)];
    if (!in.numbers.empty()) {
        // For hosts newer than the old version, each rank is derived from its card number,
        // overwriting any rank list read before.
        const bool derive = !Version_AtMost(hostVersion, kOldPeerVersion);
        for (int i = 1; i <= count; ++i) {
            int n = in.numbers[static_cast<size_t>(i)];
            if (derive) {
                // The stock entry itself is reduced into its pack-one number.
                Eng.Deck(1, i) = Card_Rank(n);
            }
            Eng.Deck(0, i) = n;
        }
    }
    if (in.hasRules) {
        Com.SideSize = in.rules.SideSize;
        Com.ForcedCards = in.rules.ForcedCards;
        Com.NoWildAce = in.rules.NoWildAce;
        if (in.hasSeparate) Com.DecksSeparate = in.rules.DecksSeparate;
        // The side-pile counters follow the side size: a size of 19 gives 6 and 31.
        Eng.PlayerSideStack = 25 - Com.SideSize;
        Eng.SeatSideStack = 50 - Com.SideSize;
    }
    // The oldest hosts describe a stock by ranks alone.
    if (Version_AtMost(hostVersion, kVersionRanksOnly))
        for (int i = 1; i <= count; ++i)
            Eng.Deck(0, i) = Eng.Deck(1, i);
}
