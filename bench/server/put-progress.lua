-- wrk: PUT /progress with the session token in TOKEN and a record of levels 1..3.
wrk.method = "PUT"
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TOKEN")
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"progress":{"levels":[' ..
  '{"levelNumber":1,"score":1,"completed":true},' ..
  '{"levelNumber":2,"score":0.6666667,"completed":true},' ..
  '{"levelNumber":3,"score":0.33333334,"completed":true}]}}'
