// The school's client in a browser: its thread (a worker) waits for each answer, as it does elsewhere.
mergeInto(LibraryManager.library, {
  salita_post__deps: ['malloc'],
  salita_post__sig: 'iiiii',
  salita_post: function (address, token, body, timeoutMilliseconds) {
    var status = 0;
    var text;
    try {
      var request = new XMLHttpRequest();
      request.open('POST', UTF8ToString(address), false);
      request.timeout = timeoutMilliseconds;
      request.setRequestHeader('Content-Type', 'application/json');
      var bearer = UTF8ToString(token);
      if (bearer) request.setRequestHeader('Authorization', 'Bearer ' + bearer);
      request.send(UTF8ToString(body));
      status = request.status;
      text = status ? request.responseText : 'the connection failed';
    } catch (error) {
      text = error && error.name === 'TimeoutError' ? 'it did not answer in time' : String(error && error.message || error);
    }
    var answer = status + '\n' + text;
    var size = lengthBytesUTF8(answer) + 1;
    var copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
  },
});
