-- wrk: PUT /progress with the session tokens listed one per line in the file TOKENS, taken in
-- turn. Every upload raises a score, so every request really writes: wrk thread N (from 1)
-- completes levels 1..N and raises the score of level N a little with each request it sends.
local next_thread = 1

function setup(thread)
  thread:set("level", next_thread)
  next_thread = next_thread + 1
end

local tokens = {}
local sent = 0

function init(args)
  for line in io.lines(os.getenv("TOKENS")) do
    if #line > 0 then tokens[#tokens + 1] = line end
  end
end

function request()
  sent = sent + 1
  local levels = {}
  for n = 1, level do
    local score = 0
    if n == level then score = 0.5 + (sent % 400000) * 1e-6 end
    levels[n] = string.format('{"levelNumber":%d,"score":%.7f,"completed":true}', n, score)
  end
  local body = '{"progress":{"levels":[' .. table.concat(levels, ",") .. ']}}'
  local headers = {
    ["Authorization"] = "Bearer " .. tokens[(sent % #tokens) + 1],
    ["Content-Type"] = "application/json",
  }
  return wrk.format("PUT", nil, headers, body)
end
