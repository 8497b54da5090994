/*
 * Maps a played game and its header to the PgnGame that WritePgn turns into text.
 */
#include "match/pgn.h"

PgnGame MatchGamePgn(const PgnHeader& h, const PlayedGame& game) {
  // A game handed over while still Ongoing was stopped early, so it counts as adjudicated whatever
  // its Result is.
  const bool adjudicated = game.How == GameOutcome::Ongoing;
  PgnGame pgn;
  pgn.Tags = {{"Event", h.Event},      {"Site", h.Site},
              {"Date", h.Date},        {"Round", std::to_string(h.Round)},
              {"White", h.White},      {"Black", h.Black},
              {"Result", game.Result}, {"Termination", adjudicated ? "adjudication" : "normal"}};
  pgn.Moves = game.Moves;
  pgn.Comment = EndingText(game.How);
  return pgn;
}

std::string PgnText(const PgnHeader& header, const PlayedGame& game) {
  return WritePgn(MatchGamePgn(header, game));
}
