-- wrk: GET /progress with the session token in TOKEN.
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TOKEN")
