-- wrk: GET /progress with the first session token of the file TOKENS.
local token = io.lines(os.getenv("TOKENS"))()
wrk.headers["Authorization"] = "Bearer " .. token
