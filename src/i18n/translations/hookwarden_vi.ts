<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Hookwarden</name>
    <message id="about_page.app_mission">
        <source>Hookwarden aims to help user to increase the awareness about the security, then by completing the challenge in format of a game, the user will be able to detect and avoid many type of attacks</source>
        <translation>Hookwarden giúp người dùng nâng cao nhận thức về bảo mật: thông qua việc hoàn thành các thử thách dưới dạng trò chơi, người dùng sẽ có thể phát hiện và phòng tránh nhiều loại tấn công.</translation>
    </message>
    <message id="about_page.intro_tolvex_project">
        <source>The Tolvex project builds a local security toolbox which gathers many security tools as plugins and combines their results into a single personal risk score. Hookwarden is one of these plugins and adds your phishing awareness to it.</source>
        <translation>Dự án Tolvex xây dựng một bộ công cụ bảo mật chạy cục bộ, tập hợp nhiều công cụ bảo mật dưới dạng tiện ích bổ sung và kết hợp kết quả của chúng thành một điểm rủi ro cá nhân duy nhất. Hookwarden là một trong những tiện ích bổ sung đó và đưa mức độ nhận biết lừa đảo của bạn vào điểm số này.</translation>
    </message>
    <message id="about_page.intro_quellmark">
        <source>Quellmark is a small studio dedicated to security awareness. We believe that people learn best when they enjoy what they are doing, so we turn the lessons of cyber security into short games and training sessions that fit into a busy day. Our team brings together security specialists, designers and teachers who share one goal: helping everyone recognise online threats and respond to them with confidence.</source>
        <translation>Quellmark là một studio nhỏ chuyên về nâng cao nhận thức bảo mật. Chúng tôi tin rằng con người học tốt nhất khi họ yêu thích điều mình đang làm, vì vậy chúng tôi biến các bài học về an ninh mạng thành những trò chơi và buổi đào tạo ngắn, phù hợp với cả những ngày bận rộn. Đội ngũ của chúng tôi quy tụ các chuyên gia bảo mật, nhà thiết kế và giáo viên cùng chung một mục tiêu: giúp mọi người nhận biết các mối đe dọa trực tuyến và tự tin ứng phó với chúng.</translation>
    </message>
    <message id="about_page.title">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="about_page.version">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="answer_page.back_to_email_btn">
        <source>Back to email</source>
        <translation>Quay lại email</translation>
    </message>
    <message id="answer_page.cannot_open_url">
        <source>Cannot open the URL: </source>
        <translation>Không thể mở URL: </translation>
    </message>
    <message id="answer_page.detail_btn_label">
        <source>Detail</source>
        <translation>Chi tiết</translation>
    </message>
    <message id="answer_page.email_null">
        <source>Cannot load email!</source>
        <translation>Không thể tải email!</translation>
    </message>
    <message id="answer_page.evaluating_answer">
        <source>Evaluating...</source>
        <translation>Đang đánh giá...</translation>
    </message>
    <message id="answer_page.example">
        <source>Example</source>
        <translation>Ví dụ</translation>
    </message>
    <message id="answer_page.next_btn_label">
        <source>Next</source>
        <translation>Tiếp theo</translation>
    </message>
    <message id="answer_page.no_description">
        <source>&lt;no description&gt;</source>
        <translation>&lt;không có mô tả&gt;</translation>
    </message>
    <message id="answer_page.no_example">
        <source>&lt;no example&gt;</source>
        <translation>&lt;không có ví dụ&gt;</translation>
    </message>
    <message id="answer_page.no_phishing_type">
        <source>&lt;error: no phishing types&gt;</source>
        <translation>&lt;lỗi: không có loại lừa đảo nào&gt;</translation>
    </message>
    <message id="answer_page.number_of_reason">
        <source>Number of reasons:</source>
        <translation>Số dấu hiệu:</translation>
    </message>
    <message id="answer_page.score_dialog_title">
        <source>Your score for this email: </source>
        <translation>Điểm của bạn cho email này: </translation>
    </message>
    <message id="answer_page.submit_answer_btn">
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message id="auth.accountLockedFor">
        <source>Too many failed attempts: this account is locked. Try again in %1.</source>
        <translation>Quá nhiều lần thử không thành công: tài khoản này đã bị khóa. Vui lòng thử lại sau %1.</translation>
    </message>
    <message id="auth.accountLockedLater">
        <source>Too many failed attempts: this account is locked for a while. Try again later.</source>
        <translation>Quá nhiều lần thử không thành công: tài khoản này tạm thời bị khóa. Vui lòng thử lại sau.</translation>
    </message>
    <message id="auth.accountLockedTitle">
        <source>Account locked</source>
        <translation>Tài khoản bị khóa</translation>
    </message>
    <message id="auth.cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="auth.delete_user_btn">
        <source>Delete my account</source>
        <translation>Xóa tài khoản của tôi</translation>
    </message>
    <message id="auth.delete_user_confirm_btn">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="auth.delete_user_success_msg">
        <source>Your account has been deleted</source>
        <translation>Tài khoản của bạn đã được xóa</translation>
    </message>
    <message id="auth.delete_user_success_title">
        <source>Deleted</source>
        <translation>Đã xóa</translation>
    </message>
    <message id="auth.deleting_user_alert_msg">
        <source>Please enter the password to delete your account</source>
        <translation>Vui lòng nhập mật khẩu để xóa tài khoản của bạn</translation>
    </message>
    <message id="auth.duration_minutes">
        <source>%1 min</source>
        <translation>%1 phút</translation>
    </message>
    <message id="auth.duration_seconds">
        <source>%1 s</source>
        <translation>%1 giây</translation>
    </message>
    <message id="auth.emailFormField">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="auth.guestName">
        <source>Guest %1</source>
        <translation>Khách %1</translation>
    </message>
    <message id="auth.nameFormField">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="auth.newPasswordFormField">
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message id="auth.organisationFormField">
        <source>Organisation</source>
        <translation>Tổ chức</translation>
    </message>
    <message id="auth.passwordFormField">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="auth.resetCodeButton">
        <source>Set new password</source>
        <translation>Đặt mật khẩu mới</translation>
    </message>
    <message id="auth.resetCodeDone">
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>Mật khẩu của bạn đã được thay đổi. Hãy đăng nhập bằng mật khẩu mới.</translation>
    </message>
    <message id="auth.resetCodeDoneTitle">
        <source>Password changed</source>
        <translation>Đã đổi mật khẩu</translation>
    </message>
    <message id="auth.resetCodeFailedTitle">
        <source>Password not changed</source>
        <translation>Chưa đổi được mật khẩu</translation>
    </message>
    <message id="auth.resetCodeField">
        <source>Reset code</source>
        <translation>Mã đặt lại</translation>
    </message>
    <message id="auth.resetCodeHaveOne">
        <source>I have a reset code</source>
        <translation>Tôi đã có mã đặt lại</translation>
    </message>
    <message id="auth.resetCodeInvalid">
        <source>The code is wrong or has expired. Ask your organisation's administrator for a new one.</source>
        <translation>Mã không đúng hoặc đã hết hạn. Hãy xin quản trị viên của tổ chức bạn một mã mới.</translation>
    </message>
    <message id="auth.resetCodeMessage">
        <source>Your organisation's administrator gives you a reset code for %1. Enter it here with your new password.</source>
        <translation>Quản trị viên của tổ chức sẽ đưa cho bạn mã đặt lại cho %1. Hãy nhập mã đó cùng mật khẩu mới tại đây.</translation>
    </message>
    <message id="auth.resetCodeRequested">
        <source>No e-mail is sent: your organisation's administrator gives you a code to set a new password.</source>
        <translation>Không có email nào được gửi: quản trị viên của tổ chức sẽ đưa cho bạn một mã để đặt mật khẩu mới.</translation>
    </message>
    <message id="auth.resetCodeRequestedTitle">
        <source>Reset requested</source>
        <translation>Đã yêu cầu đặt lại</translation>
    </message>
    <message id="auth.resetPasswordButton">
        <source>Reset password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message id="auth.resetPasswordConfirmedMessage">
        <source>A reset password email has been sent to your email at: </source>
        <translation>Email đặt lại mật khẩu đã được gửi đến địa chỉ: </translation>
    </message>
    <message id="auth.resetPasswordFailed">
        <source>Password reset email failed</source>
        <translation>Không gửi được email đặt lại mật khẩu</translation>
    </message>
    <message id="auth.resetPasswordLabelButton">
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message id="auth.resetPasswordMessage">
        <source>Please enter your email address to reset the password</source>
        <translation>Vui lòng nhập địa chỉ email để đặt lại mật khẩu</translation>
    </message>
    <message id="auth.resetPasswordNotice">
        <source>Please check your email and follow the instructions to reset your password.</source>
        <translation>Vui lòng kiểm tra email và làm theo hướng dẫn để đặt lại mật khẩu.</translation>
    </message>
    <message id="auth.resetPasswordNoticeTitle">
        <source>Email to reset the password has been sent</source>
        <translation>Đã gửi email đặt lại mật khẩu</translation>
    </message>
    <message id="auth.resetPasswordTitle">
        <source>Reset Password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message id="auth.sign_in_anonymous_btn">
        <source>Sign in anonymously</source>
        <translation>Đăng nhập ẩn danh</translation>
    </message>
    <message id="auth.signInButton">
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="auth.signInError">
        <source>Email or password are incorrect</source>
        <translation>Email hoặc mật khẩu không đúng</translation>
    </message>
    <message id="auth.signInErrorTitle">
        <source>Login failed</source>
        <translation>Đăng nhập thất bại</translation>
    </message>
    <message id="auth.signInLabelButton">
        <source>Already have an account? Sign in</source>
        <translation>Đã có tài khoản? Đăng nhập</translation>
    </message>
    <message id="auth.signInonResetPasswordLabelButton">
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="auth.signUpButton">
        <source>Sign up</source>
        <translation>Đăng ký</translation>
    </message>
    <message id="auth.signUpErrorTitle">
        <source>Sign up failed</source>
        <translation>Đăng ký thất bại</translation>
    </message>
    <message id="auth.signUpLabelButton">
        <source>Create an account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message id="auth.unknownError">
        <source>Unknown Error</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message id="auth.update_user_alert_msg">
        <source>Please enter the password to update your profile</source>
        <translation>Vui lòng nhập mật khẩu để cập nhật hồ sơ của bạn</translation>
    </message>
    <message id="auth.update_user_confirm_btn">
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="auth.updateProfileTitle">
        <source>Update Profile</source>
        <translation>Cập nhật hồ sơ</translation>
    </message>
    <message id="auth.updateUser">
        <source>Update Profile</source>
        <translation>Cập nhật hồ sơ</translation>
    </message>
    <message id="auth.updateUserEmailInUse">
        <source>The email address has been used in an existing account</source>
        <translation>Địa chỉ email này đã được sử dụng cho một tài khoản khác</translation>
    </message>
    <message id="auth.updateUserSuccessNotice">
        <source>User information successfully updated.</source>
        <translation>Đã cập nhật thông tin người dùng thành công.</translation>
    </message>
    <message id="auth.updateUserSuccessNoticeTitle">
        <source>User Updated</source>
        <translation>Đã cập nhật người dùng</translation>
    </message>
    <message id="auth.wrongPasswordNotice">
        <source>The password does not match our records.</source>
        <translation>Mật khẩu không khớp với dữ liệu của chúng tôi.</translation>
    </message>
    <message id="auth.wrongPasswordNoticeTitle">
        <source>Authentication Failed</source>
        <translation>Xác thực thất bại</translation>
    </message>
    <message id="dashboard_page.level_progress">
        <source>%1 of %2 answers, average %3 %, %4 % needed</source>
        <translation>%1/%2 câu trả lời, trung bình %3 %, cần đạt %4 %</translation>
    </message>
    <message id="next_level_page.asks_reasons">
        <source>From now on, also choose the phishing reasons you find in each zone.</source>
        <translation>Từ giờ, hãy chọn thêm các dấu hiệu lừa đảo mà bạn tìm thấy trong từng vùng.</translation>
    </message>
    <message id="next_level_page.asks_types">
        <source>From now on, also say which types of phishing the email is.</source>
        <translation>Từ giờ, hãy cho biết thêm email thuộc những loại lừa đảo nào.</translation>
    </message>
    <message id="next_level_page.asks_zones">
        <source>From now on, when you say an email is phishing, also mark the zones where its problems are.</source>
        <translation>Từ giờ, khi bạn cho rằng một email là lừa đảo, hãy đánh dấu thêm những vùng có vấn đề.</translation>
    </message>
    <message id="result_page.time_up_legitimate">
        <source>Time's up — counted as legitimate</source>
        <translation>Hết giờ — được tính là hợp lệ</translation>
    </message>
    <message id="signup_page.policy_unchecked">
        <source>Policy unchecked</source>
        <translation>Chưa đồng ý với chính sách</translation>
    </message>
    <message id="signup_page.policyContent">
        <source>By checking on the checkbox, you have agreed with our policy</source>
        <translation>Khi đánh dấu vào ô này, bạn đồng ý với chính sách của chúng tôi</translation>
    </message>
    <message id="signup_page.policyPageName">
        <source>View policy</source>
        <translation>Xem chính sách</translation>
    </message>
    <message id="signup_page.read_policy_notice">
        <source>Please agree with our policy by checking on the checkbox before creating a new account</source>
        <translation>Vui lòng đánh dấu vào ô để đồng ý với chính sách của chúng tôi trước khi tạo tài khoản mới</translation>
    </message>
    <message id="validator.email">
        <source>Please enter a valid email address.</source>
        <translation>Vui lòng nhập địa chỉ email hợp lệ.</translation>
    </message>
    <message id="validator.name">
        <source>A name must must start by a letter of a-z, only contains letter and digit, does not contain any special characters.</source>
        <translation>Tên phải bắt đầu bằng một chữ cái từ a đến z, chỉ chứa chữ cái và chữ số, không chứa ký tự đặc biệt.</translation>
    </message>
    <message id="validator.notEmpty">
        <source>This is a required field.</source>
        <translation>Đây là trường bắt buộc.</translation>
    </message>
    <message id="validator.password">
        <source>Password must be at least 8 characters long and contain an uppercase letter, a lowercase letter and a digit</source>
        <translation>Mật khẩu phải có ít nhất 8 ký tự, gồm ít nhất một chữ in hoa, một chữ thường và một chữ số</translation>
    </message>
    <message id="dashboard_page.answers_waiting">
        <source>Answers waiting to be sent: %1</source>
        <translation>Câu trả lời đang chờ gửi: %1</translation>
    </message>
    <message id="dashboard_page.other_game_title">
        <source>Other games</source>
        <translation>Trò chơi khác</translation>
    </message>
    <message id="dashboard_page.start_button">
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="rotation_icon.fetching_data">
        <source>Fetching data...</source>
        <translation>Đang tải dữ liệu...</translation>
    </message>
    <message id="scorelevels.beginner">
        <source>Beginner</source>
        <translation>Người mới</translation>
    </message>
    <message id="scorelevels.standard">
        <source>Standard</source>
        <translation>Trung cấp</translation>
    </message>
    <message id="scorelevels.professional">
        <source>Professional</source>
        <translation>Chuyên nghiệp</translation>
    </message>
    <message id="scorelevels.expert">
        <source>Expert</source>
        <translation>Chuyên gia</translation>
    </message>
    <message id="scorelevels.level">
        <source>Level</source>
        <translation>Cấp độ</translation>
    </message>
    <message id="drawer.about">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="drawer.help">
        <source>Help &amp; Feedback</source>
        <translation>Trợ giúp và góp ý</translation>
    </message>
    <message id="drawer.hightScore">
        <source>Ranking</source>
        <translation>Bảng xếp hạng</translation>
    </message>
    <message id="drawer.settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="drawer.signOut">
        <source>Sign Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="drawer.training">
        <source>Training</source>
        <translation>Đào tạo</translation>
    </message>
    <message id="drawer.userProfile">
        <source>User Profile</source>
        <translation>Hồ sơ người dùng</translation>
    </message>
    <message id="error_page.btnLabel">
        <source>Back to Dashboard</source>
        <translation>Quay lại bảng điều khiển</translation>
    </message>
    <message id="error_page.title">
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message id="error_page.general_message">
        <source>Something went wrong. Please try again later.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại sau.</translation>
    </message>
    <message id="startup_failure.title">
        <source>Hookwarden cannot start</source>
        <translation>Không thể khởi động Hookwarden</translation>
    </message>
    <message id="startup_failure.folder_not_writable">
        <source>The data folder cannot be written:
%1</source>
        <translation>Không thể ghi vào thư mục dữ liệu:
%1</translation>
    </message>
    <message id="startup_failure.disk_full">
        <source>The disk is full. Free some space on the disk that holds:
%1</source>
        <translation>Ổ đĩa đã đầy. Hãy giải phóng dung lượng trên ổ đĩa chứa:
%1</translation>
    </message>
    <message id="startup_failure.store_not_writable">
        <source>The saved game data cannot be written:
%1</source>
        <translation>Không thể lưu dữ liệu trò chơi:
%1</translation>
    </message>
    <message id="startup_failure.damaged_store">
        <source>The saved game data is damaged and cannot be set aside, because the data folder cannot be written:
%1</source>
        <translation>Dữ liệu trò chơi đã lưu bị hỏng và không thể chuyển sang chỗ khác, vì không thể ghi vào thư mục dữ liệu:
%1</translation>
    </message>
    <message id="startup_failure.newer_store">
        <source>The saved game data was written by a newer version of Hookwarden. Play with that version:
%1</source>
        <translation>Dữ liệu trò chơi được lưu bởi một phiên bản Hookwarden mới hơn. Hãy chơi bằng phiên bản đó:
%1</translation>
    </message>
    <message id="startup_failure.other">
        <source>Something went wrong while starting the game.</source>
        <translation>Đã xảy ra lỗi khi khởi động trò chơi.</translation>
    </message>
    <message id="startup_failure.report">
        <source>The details are in %1</source>
        <translation>Chi tiết nằm trong %1</translation>
    </message>
    <message id="startup_failure.close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="unknown_page.message">
        <source>Sorry, we could not find your data!</source>
        <translation>Rất tiếc, chúng tôi không tìm thấy dữ liệu của bạn!</translation>
    </message>
    <message id="unknown_page.title">
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message id="snackbar_success.title">
        <source>Success</source>
        <translation>Thành công</translation>
    </message>
    <message id="snackbar_success.user_update">
        <source>User data has been updated successfully!</source>
        <translation>Đã cập nhật dữ liệu người dùng thành công!</translation>
    </message>
    <message id="email_list_page.empty_subject">
        <source>&lt;empty subject&gt;</source>
        <translation>&lt;không có tiêu đề&gt;</translation>
    </message>
    <message id="email_list_page.level_title">
        <source>Level</source>
        <translation>Cấp độ</translation>
    </message>
    <message id="email_list_page.sender_email_not_found">
        <source>Cannot find sender email</source>
        <translation>Không tìm thấy email người gửi</translation>
    </message>
    <message id="email_page.is_phishing_email">
        <source>Phishing</source>
        <translation>Lừa đảo</translation>
    </message>
    <message id="email_page.not_phishing_email">
        <source>Legitimate</source>
        <translation>Hợp lệ</translation>
    </message>
    <message id="email_page.your_score_message">
        <source>Your score for this email:</source>
        <translation>Điểm của bạn cho email này:</translation>
    </message>
    <message id="email_view.cc">
        <source>CC:</source>
        <translation>CC:</translation>
    </message>
    <message id="email_view.from">
        <source>From:</source>
        <translation>Từ:</translation>
    </message>
    <message id="email_view.has_attachment">
        <source>Number of attachments:</source>
        <translation>Số tệp đính kèm:</translation>
    </message>
    <message id="email_view.no_attachment">
        <source>This email does not have any attachments</source>
        <translation>Email này không có tệp đính kèm nào</translation>
    </message>
    <message id="email_view.body_too_large">
        <source>This e-mail is too large to be shown.</source>
        <translation>Email này quá lớn để hiển thị.</translation>
    </message>
    <message id="email_view.no_date">
        <source>&lt;unknown sending time&gt;</source>
        <translation>&lt;không rõ thời gian gửi&gt;</translation>
    </message>
    <message id="email_view.sending_time">
        <source>Sending Time:</source>
        <translation>Thời gian gửi:</translation>
    </message>
    <message id="email_view.to">
        <source>To:</source>
        <translation>Đến:</translation>
    </message>
    <message id="email_view.unknown_attachment">
        <source>unknown-attachment</source>
        <translation>tệp đính kèm không rõ tên</translation>
    </message>
    <message id="email_view.unknown_cc_email">
        <source>&lt;no cc&gt;</source>
        <translation>&lt;không có CC&gt;</translation>
    </message>
    <message id="email_view.unknown_receiving_email">
        <source>&lt;unknown receiving email&gt;</source>
        <translation>&lt;không rõ email người nhận&gt;</translation>
    </message>
    <message id="email_view.unknown_sending_email">
        <source>&lt;unknown sending email&gt;</source>
        <translation>&lt;không rõ email người gửi&gt;</translation>
    </message>
    <message id="email_view.warning_on_open_attachment">
        <source>An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)</source>
        <translation>Tệp đính kèm trong email có thể là tệp đính kèm lừa đảo. (Vì lý do bảo mật, các tệp đính kèm đã được gỡ khỏi email gốc)</translation>
    </message>
    <message id="email_view.warning.title">
        <source>Warning!!!</source>
        <translation>Cảnh báo!!!</translation>
    </message>
    <message id="level0.question">
        <source>Is this a phishing email?</source>
        <translation>Đây có phải là email lừa đảo không?</translation>
    </message>
    <message id="level1.question">
        <source>Where are the problem zones?</source>
        <translation>Những vùng có vấn đề nằm ở đâu?</translation>
    </message>
    <message id="level2.question">
        <source>Which are the phishing reasons?</source>
        <translation>Đâu là các dấu hiệu lừa đảo?</translation>
    </message>
    <message id="level3.question">
        <source>Which are the phishing types?</source>
        <translation>Đây là những loại lừa đảo nào?</translation>
    </message>
    <message id="result_page.app_bar_title">
        <source>Your score:</source>
        <translation>Điểm của bạn:</translation>
    </message>
    <message id="result_page.correct_answer">
        <source>Correct answer:</source>
        <translation>Đáp án đúng:</translation>
    </message>
    <message id="result_page.duration">
        <source>Analyzing Time</source>
        <translation>Thời gian phân tích</translation>
    </message>
    <message id="result_page.email_list_btn">
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message id="result_page.empty_answer">
        <source>&lt;empty&gt;</source>
        <translation>&lt;trống&gt;</translation>
    </message>
    <message id="result_page.error_page_message">
        <source>Cannot load result. Please try again later.</source>
        <translation>Không thể tải kết quả. Vui lòng thử lại sau.</translation>
    </message>
    <message id="result_page.learn_more">
        <source>&gt;&gt; Learn more about phishing email</source>
        <translation>&gt;&gt; Tìm hiểu thêm về email lừa đảo</translation>
    </message>
    <message id="result_page.next_question">
        <source>Next</source>
        <translation>Tiếp theo</translation>
    </message>
    <message id="result_page.no_more_email_message">
        <source>You have answered all the questions</source>
        <translation>Bạn đã trả lời tất cả các câu hỏi</translation>
    </message>
    <message id="result_page.seconds">
        <source>seconds</source>
        <translation>giây</translation>
    </message>
    <message id="result_page.show_me">
        <source>Show me the clues in the e-mail</source>
        <translation>Cho tôi xem các dấu hiệu trong email</translation>
    </message>
    <message id="result_page.your_answer">
        <source>Your answer:</source>
        <translation>Câu trả lời của bạn:</translation>
    </message>
    <message id="show_me.found">
        <source>You found it</source>
        <translation>Bạn đã phát hiện</translation>
    </message>
    <message id="show_me.missed">
        <source>You missed it</source>
        <translation>Bạn đã bỏ sót</translation>
    </message>
    <message id="show_me.next">
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message id="show_me.no_flags">
        <source>There is nothing to point out in this e-mail.</source>
        <translation>Không có gì cần chỉ ra trong email này.</translation>
    </message>
    <message id="show_me.previous">
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message id="show_me.safe_attachment">
        <source>The attachment is one you would expect from this sender, with an ordinary file type.</source>
        <translation>Tệp đính kèm đúng là thứ bạn chờ đợi từ người gửi này, với định dạng tệp thông thường.</translation>
    </message>
    <message id="show_me.safe_links">
        <source>Each link leads where its text says: its real address is shown beside it.</source>
        <translation>Mỗi liên kết dẫn đúng đến nơi như chữ của nó: địa chỉ thật được hiện bên cạnh.</translation>
    </message>
    <message id="show_me.safe_no_attachment">
        <source>There is no attachment to open.</source>
        <translation>Không có tệp đính kèm nào phải mở.</translation>
    </message>
    <message id="show_me.safe_sender">
        <source>The sender's address belongs to the organisation the e-mail speaks for, spelled correctly.</source>
        <translation>Địa chỉ người gửi thuộc về đúng tổ chức mà email nhân danh và được viết chính xác.</translation>
    </message>
    <message id="show_me.safe_sign">
        <source>A sign that this e-mail is safe</source>
        <translation>Dấu hiệu cho thấy email này an toàn</translation>
    </message>
    <message id="show_me.title">
        <source>Show me</source>
        <translation>Chỉ cho tôi</translation>
    </message>
    <message id="show_me.whole_email">
        <source>The e-mail as a whole</source>
        <translation>Toàn bộ email</translation>
    </message>
    <message id="show_me.zone_flag">
        <source>Something in this part gives the e-mail away.</source>
        <translation>Có điều gì đó ở phần này để lộ bản chất của email.</translation>
    </message>
    <message id="next_level_page.button">
        <source>Let's play!</source>
        <translation>Chơi thôi!</translation>
    </message>
    <message id="next_level_page.message">
        <source>You have reached the level</source>
        <translation>Bạn đã đạt cấp độ</translation>
    </message>
    <message id="next_level_page.title">
        <source>Congratulations!</source>
        <translation>Xin chúc mừng!</translation>
    </message>
    <message id="training_page.overview_tab">
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message id="training_page.phishing_definition">
        <source>Phishing is a form of social engineering in which an attacker pretends to be a trustworthy person or organisation to trick victims into revealing sensitive information, such as passwords, bank details or credit card numbers, or into installing malicious software. Instead of breaking into computer systems, phishing exploits human trust, curiosity, fear and haste. Attackers reach their victims by email, text message, phone or social networks, and their messages often imitate well-known companies, banks or public services.</source>
        <translation>Lừa đảo trực tuyến (phishing) là một hình thức tấn công phi kỹ thuật, trong đó kẻ tấn công giả danh một cá nhân hoặc tổ chức đáng tin cậy để lừa nạn nhân tiết lộ thông tin nhạy cảm như mật khẩu, thông tin ngân hàng hay số thẻ tín dụng, hoặc cài đặt phần mềm độc hại. Thay vì đột nhập vào hệ thống máy tính, lừa đảo trực tuyến khai thác lòng tin, sự tò mò, nỗi sợ hãi và sự vội vàng của con người. Kẻ tấn công tiếp cận nạn nhân qua email, tin nhắn, điện thoại hoặc mạng xã hội, và thông điệp của chúng thường giả mạo các công ty nổi tiếng, ngân hàng hoặc dịch vụ công.</translation>
    </message>
    <message id="training_page.email_phishing_definition">
        <source>Email phishing is the most common form of phishing. In bulk phishing, attackers send the same fraudulent message to a huge number of recipients, hoping that a few of them will fall for it. These emails are not aimed at anyone in particular: they imitate messages from banks, delivery services, online shops, employers or public authorities. A typical phishing email creates a sense of urgency, for example by claiming that an account will be closed or that a payment has failed, and asks the reader to act immediately. The sender's address often looks like a genuine one, with a slightly misspelt domain name or a familiar display name. The message usually contains a link to a fake website that asks for passwords or payment details, or an attachment that installs malicious software when it is opened.</source>
        <translation>Lừa đảo qua email là hình thức lừa đảo trực tuyến phổ biến nhất. Trong hình thức lừa đảo hàng loạt, kẻ tấn công gửi cùng một thông điệp gian lận đến một số lượng rất lớn người nhận, với hy vọng sẽ có vài người mắc bẫy. Những email này không nhắm vào bất kỳ ai cụ thể: chúng giả mạo thư từ ngân hàng, dịch vụ giao hàng, cửa hàng trực tuyến, công ty nơi bạn làm việc hoặc cơ quan nhà nước. Một email lừa đảo điển hình tạo ra cảm giác cấp bách, chẳng hạn khẳng định rằng một tài khoản sắp bị đóng hoặc một khoản thanh toán đã thất bại, và yêu cầu người đọc hành động ngay lập tức. Địa chỉ người gửi thường trông giống địa chỉ thật, với tên miền bị viết sai đôi chút hoặc tên hiển thị quen thuộc. Thư thường chứa một liên kết dẫn đến trang web giả mạo yêu cầu nhập mật khẩu hoặc thông tin thanh toán, hoặc một tệp đính kèm sẽ cài đặt phần mềm độc hại khi được mở.</translation>
    </message>
    <message id="training_page.phishing_reasons_tab">
        <source>Phishing Reason</source>
        <translation>Dấu hiệu lừa đảo</translation>
    </message>
    <message id="training_page.phishing_types_tab">
        <source>Phishing Type</source>
        <translation>Loại lừa đảo</translation>
    </message>
    <message id="training_page.reference_title">
        <source>References</source>
        <translation>Tài liệu tham khảo</translation>
    </message>
    <message id="training_page.source">
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message id="hight_score_page.no_sharing_button">
        <source>Change my settings</source>
        <translation>Thay đổi cài đặt</translation>
    </message>
    <message id="hight_score_page.no_sharing_message">
        <source>Please share your score in order to see the ranking table</source>
        <translation>Vui lòng chia sẻ điểm của bạn để xem bảng xếp hạng</translation>
    </message>
    <message id="hight_score_page.title">
        <source>Ranking</source>
        <translation>Bảng xếp hạng</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="settings.playerProfile.title">
        <source>Player Profile</source>
        <translation>Hồ sơ người chơi</translation>
    </message>
    <message id="settings.sharing.title">
        <source>Sharing</source>
        <translation>Chia sẻ</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message id="settings.playerProfile.message">
        <source>Setup player profile</source>
        <translation>Thiết lập hồ sơ người chơi</translation>
    </message>
    <message id="settings.playerProfile.registeredEmail">
        <source>Use my registered email</source>
        <translation>Dùng email tôi đã đăng ký</translation>
    </message>
    <message id="settings.playerProfile.template">
        <source>Only use email template</source>
        <translation>Chỉ dùng mẫu email</translation>
    </message>
    <message id="settings.playerProfile.custom">
        <source>Customized profile</source>
        <translation>Hồ sơ tùy chỉnh</translation>
    </message>
    <message id="settings_page.custom_profile_btn">
        <source>Customise</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message id="settings_page.setup_profile_title">
        <source>Player Profile</source>
        <translation>Hồ sơ người chơi</translation>
    </message>
    <message id="settings_page.setup_profile_btn">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="settings.sharing.message">
        <source>Allow to share my score with</source>
        <translation>Cho phép chia sẻ điểm của tôi với</translation>
    </message>
    <message id="settings.sharing.community">
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message id="settings.sharing.organisation">
        <source>My organisation</source>
        <translation>Tổ chức của tôi</translation>
    </message>
    <message id="settings.sharing.tolvex">
        <source>Tolvex Toolbox</source>
        <translation>Tolvex Toolbox</translation>
    </message>
    <message id="setting.sharing_policy">
        <source>By checking in the checkbox, you have agreed to share your score with the selected entity</source>
        <translation>Khi đánh dấu vào ô, bạn đồng ý chia sẻ điểm của mình với đối tượng đã chọn</translation>
    </message>
    <message id="setting.sharing.community.detail">
        <source>Share your score with all players of the Hookwarden who also agrees to share their score. You will be able to see the ranking table of all players in community</source>
        <translation>Chia sẻ điểm của bạn với tất cả người chơi Hookwarden cũng đồng ý chia sẻ điểm của họ. Bạn sẽ xem được bảng xếp hạng của tất cả người chơi trong cộng đồng</translation>
    </message>
    <message id="setting.sharing.organisation.detail">
        <source>Share your score with all players of the Hookwarden who is in your organisation and agrees to share their score. You will be able to see the ranking table of all players in your organisation</source>
        <translation>Chia sẻ điểm của bạn với tất cả người chơi Hookwarden trong tổ chức của bạn đã đồng ý chia sẻ điểm của họ. Bạn sẽ xem được bảng xếp hạng của tất cả người chơi trong tổ chức của bạn</translation>
    </message>
    <message id="setting.sharing.tolvex.detail">
        <source>Share your score with the Tolvex Toolbox. Your score will be used as an input of the Tolvex Toolbox to calculate your risk-score</source>
        <translation>Chia sẻ điểm của bạn với Tolvex Toolbox. Điểm của bạn sẽ được Tolvex Toolbox dùng làm dữ liệu đầu vào để tính điểm rủi ro của bạn</translation>
    </message>
    <message id="settings.theme">
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message id="settings.system">
        <source>System</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message id="settings.light">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="settings.dark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settings.general.frequency_title">
        <source>Testing frequency</source>
        <translation>Tần suất kiểm tra</translation>
    </message>
    <message id="frequency.never">
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message id="frequency.never.description">
        <source>Do a test whenever I want</source>
        <translation>Tôi tự làm bài kiểm tra bất cứ khi nào muốn</translation>
    </message>
    <message id="frequency.daily">
        <source>Daily</source>
        <translation>Hằng ngày</translation>
    </message>
    <message id="frequency.daily.description">
        <source>Remind me to do a test every day (at 20h)</source>
        <translation>Nhắc tôi làm bài kiểm tra mỗi ngày (lúc 20 giờ)</translation>
    </message>
    <message id="frequency.weekly">
        <source>Weekly</source>
        <translation>Hằng tuần</translation>
    </message>
    <message id="frequency.weekly.description">
        <source>Remind me to do a test every week  (at 20h on Monday)</source>
        <translation>Nhắc tôi làm bài kiểm tra mỗi tuần (lúc 20 giờ thứ Hai)</translation>
    </message>
    <message id="frequency.monthly">
        <source>Monthly</source>
        <translation>Hằng tháng</translation>
    </message>
    <message id="frequency.monthly.description">
        <source>Remind me to do a test every month (at 20h on the first Monday)</source>
        <translation>Nhắc tôi làm bài kiểm tra mỗi tháng (lúc 20 giờ thứ Hai đầu tiên của tháng)</translation>
    </message>
    <message id="notification.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="notification.message">
        <source>It is time for completing the mission of</source>
        <translation>Đã đến lúc hoàn thành nhiệm vụ</translation>
    </message>
    <message id="frequency.daily.mission">
        <source>today</source>
        <translation>hôm nay</translation>
    </message>
    <message id="frequency.weekly.mission">
        <source>the week</source>
        <translation>tuần này</translation>
    </message>
    <message id="frequency.monthly.mission">
        <source>the month</source>
        <translation>tháng này</translation>
    </message>
    <message id="frequency.minute.mission">
        <source>the minute</source>
        <translation>phút này</translation>
    </message>
    <message id="helps_page.title">
        <source>Help &amp; Feedback</source>
        <translation>Trợ giúp và góp ý</translation>
    </message>
    <message id="helps_page.faq_title">
        <source>Frequency Questions and Answers</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message id="helps_page.faq_question_1">
        <source>I have got an email that could be a phishing email, how can I report?</source>
        <translation>Tôi nhận được một email có thể là email lừa đảo, tôi có thể báo cáo bằng cách nào?</translation>
    </message>
    <message id="helps_page.faq_question_1_answer">
        <source>Please report at: </source>
        <translation>Vui lòng báo cáo tại: </translation>
    </message>
    <message id="helps_page.feedback_title">
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message id="helps_page.send_feedback_btn">
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message id="helps_page.snackbar_title_ok">
        <source>Thank you very much!</source>
        <translation>Cảm ơn bạn rất nhiều!</translation>
    </message>
    <message id="helps_page.snackbar_message_ok">
        <source>Thank you for sharing your thougths. Your ticket number: #</source>
        <translation>Cảm ơn bạn đã chia sẻ ý kiến. Mã phiếu hỗ trợ của bạn: #</translation>
    </message>
    <message id="helps_page.snackbar_title_not_ok">
        <source>Oooop!!!</source>
        <translation>Ối!!!</translation>
    </message>
    <message id="helps_page.snackbar_message_not_ok">
        <source>Something went wrong! Please try again later or send us an email at: </source>
        <translation>Đã xảy ra lỗi! Vui lòng thử lại sau hoặc gửi email cho chúng tôi theo địa chỉ: </translation>
    </message>
    <message id="tolvex_api.name">
        <source>Connect to the TolvexToolbox</source>
        <translation>Kết nối với TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect">
        <source>Trying to connect to the TolvexToolbox</source>
        <translation>Đang thử kết nối với TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_successful">
        <source>Successfully connect to the TolvexToolbox</source>
        <translation>Đã kết nối thành công với TolvexToolbox</translation>
    </message>
    <message id="tolvex_api.connect_failed">
        <source>Failed to connect to the TolvexToolbox</source>
        <translation>Không thể kết nối với TolvexToolbox</translation>
    </message>
    <message id="tooltip.back">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="tooltip.close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="tooltip.hide_answered_emails">
        <source>Hide answered e-mails</source>
        <translation>Ẩn các email đã trả lời</translation>
    </message>
    <message id="tooltip.hide_details">
        <source>Hide details</source>
        <translation>Ẩn chi tiết</translation>
    </message>
    <message id="tooltip.home">
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message id="tooltip.menu">
        <source>Menu</source>
        <translation>Trình đơn</translation>
    </message>
    <message id="tooltip.minimise">
        <source>Minimise</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message id="tooltip.move_window">
        <source>Move the window</source>
        <translation>Di chuyển cửa sổ</translation>
    </message>
    <message id="tooltip.show_details">
        <source>Show details</source>
        <translation>Hiện chi tiết</translation>
    </message>
    <message id="tooltip.show_every_email">
        <source>Show every e-mail</source>
        <translation>Hiện tất cả email</translation>
    </message>
    <message id="app.title">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="auth.changePasswordLabelButton">
        <source>Change Password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message id="auth.deleting_user_msg">
        <source>Deleting account...</source>
        <translation>Đang xóa tài khoản...</translation>
    </message>
    <message id="auth.enterPassword">
        <source>Enter your password</source>
        <translation>Nhập mật khẩu của bạn</translation>
    </message>
    <message id="auth.passwordConfirmedFailedMessage">
        <source>The confirmed password does not match</source>
        <translation>Mật khẩu xác nhận không khớp</translation>
    </message>
    <message id="auth.passwordConfirmedFailedTitlte">
        <source>Unmatched confirmed password</source>
        <translation>Mật khẩu xác nhận không khớp</translation>
    </message>
    <message id="auth.passwordConfirmedFormField">
        <source>Confirmed password</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message id="auth.signUpError">
        <source>There was a problem with signing up. Please try again</source>
        <translation>Đã xảy ra sự cố khi đăng ký. Vui lòng thử lại</translation>
    </message>
    <message id="auth.submit">
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message id="auth.updateUserFailNotice">
        <source>Failed to update user</source>
        <translation>Không thể cập nhật người dùng</translation>
    </message>
    <message id="dashboard.sendButton">
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message id="dashboard.startButton">
        <source>Quick Start</source>
        <translation>Bắt đầu nhanh</translation>
    </message>
    <message id="dashboard.startButton2">
        <source>Email List</source>
        <translation>Danh sách email</translation>
    </message>
    <message id="dashboard.title">
        <source>Dashboard</source>
        <translation>Bảng điều khiển</translation>
    </message>
    <message id="drawer.header">
        <source>Hookwarden</source>
        <translation>Hookwarden</translation>
    </message>
    <message id="email_list_page.new_question_label">
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message id="email_list_page.score_title">
        <source>Score</source>
        <translation>Điểm</translation>
    </message>
    <message id="emaillist.title">
        <source>Start With Email List</source>
        <translation>Bắt đầu với danh sách email</translation>
    </message>
    <message id="frequency.3days">
        <source>3 Days</source>
        <translation>3 ngày một lần</translation>
    </message>
    <message id="frequency.3days.description">
        <source>Remind me to do a test every 3 days</source>
        <translation>Nhắc tôi làm bài kiểm tra 3 ngày một lần</translation>
    </message>
    <message id="frequency.biweekly">
        <source>Bi-weekly</source>
        <translation>Hai tuần một lần</translation>
    </message>
    <message id="frequency.biweekly.description">
        <source>Remind me to do a test every 2 weeks</source>
        <translation>Nhắc tôi làm bài kiểm tra 2 tuần một lần</translation>
    </message>
    <message id="frequency.minute">
        <source>Every minute</source>
        <translation>Mỗi phút</translation>
    </message>
    <message id="frequency.minute.description">
        <source>Remind me to do a test every minute</source>
        <translation>Nhắc tôi làm bài kiểm tra mỗi phút</translation>
    </message>
    <message id="helps_page.feedback_placeholder">
        <source>Tell us what do you think about this application</source>
        <translation>Hãy cho chúng tôi biết bạn nghĩ gì về ứng dụng này</translation>
    </message>
    <message id="hight_score_page.community_board_title">
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message id="hight_score_page.company_board_title">
        <source>Your Organisation</source>
        <translation>Tổ chức của bạn</translation>
    </message>
    <message id="home.adminUserLabel">
        <source>Admin User</source>
        <translation>Quản trị viên</translation>
    </message>
    <message id="home.emailLabel">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="home.nameLabel">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="home.organisationLabel">
        <source>Organisation</source>
        <translation>Tổ chức</translation>
    </message>
    <message id="home.title">
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message id="home.uidLabel">
        <source>Identity</source>
        <translation>Mã định danh</translation>
    </message>
    <message id="left_menu.anonymous_user_msg">
        <source>You have logged in as an anonymous user</source>
        <translation>Bạn đã đăng nhập với tư cách người dùng ẩn danh</translation>
    </message>
    <message id="left_menu.anonymous_user_title">
        <source>Anonymous User</source>
        <translation>Người dùng ẩn danh</translation>
    </message>
    <message id="profile.title">
        <source>User Profile</source>
        <translation>Hồ sơ người dùng</translation>
    </message>
    <message id="scorelevels.title">
        <source>Scores</source>
        <translation>Điểm số</translation>
    </message>
    <message id="settings.playerProfile.button">
        <source>Setup profile</source>
        <translation>Thiết lập hồ sơ</translation>
    </message>
    <message id="settings.sharing.button">
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message id="settings.signOut">
        <source>Sign Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="settings.updateProfile">
        <source>Update Profile</source>
        <translation>Cập nhật hồ sơ</translation>
    </message>
    <message id="snackbar_failed.title">
        <source>Oooop!!!</source>
        <translation>Ối!!!</translation>
    </message>
    <message id="snackbar_failed.user_update">
        <source>Something when wrong. Please try again later!</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại sau!</translation>
    </message>
    <message id="splash_page.loading">
        <source>Loading ...</source>
        <translation>Đang tải...</translation>
    </message>
    <message id="validator.amount">
        <source>Please enter a number i.e. 250 - no dollar symbol and no cents</source>
        <translation>Vui lòng nhập một số, ví dụ 250 – không kèm ký hiệu đô la và không có phần xu</translation>
    </message>
    <message id="validator.number">
        <source>Please enter a number.</source>
        <translation>Vui lòng nhập một số.</translation>
    </message>
    <message id="validator.passwordConfirmed">
        <source>The confirmed password does not match</source>
        <translation>Mật khẩu xác nhận không khớp</translation>
    </message>
    <message id="Subject">
        <source>Subject</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="Sender's information">
        <source>Sender's information</source>
        <translation>Thông tin người gửi</translation>
    </message>
    <message id="Receiver's information">
        <source>Receiver's information</source>
        <translation>Thông tin người nhận</translation>
    </message>
    <message id="Sending Time">
        <source>Sending Time</source>
        <translation>Thời gian gửi</translation>
    </message>
    <message id="Body">
        <source>Body</source>
        <translation>Nội dung thư</translation>
    </message>
    <message id="Footer">
        <source>Footer</source>
        <translation>Phần chân thư</translation>
    </message>
    <message id="Attachment">
        <source>Attachment</source>
        <translation>Tệp đính kèm</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message id="Banking Scams">
        <source>Banking Scams</source>
        <translation>Lừa đảo ngân hàng</translation>
    </message>
    <message id="Delivery Scams">
        <source>Delivery Scams</source>
        <translation>Lừa đảo giao hàng</translation>
    </message>
    <message id="Fraud CEO attack">
        <source>Fraud CEO attack</source>
        <translation>Lừa đảo giả danh giám đốc</translation>
    </message>
    <message id="The Billing Problem">
        <source>The Billing Problem</source>
        <translation>Vấn đề hóa đơn</translation>
    </message>
    <message id="The checkup">
        <source>The checkup</source>
        <translation>Kiểm tra định kỳ</translation>
    </message>
    <message id="The Contest Winner">
        <source>The Contest Winner</source>
        <translation>Trúng thưởng cuộc thi</translation>
    </message>
    <message id="The Expiration Date">
        <source>The Expiration Date</source>
        <translation>Ngày hết hạn</translation>
    </message>
    <message id="The Friend Tactic">
        <source>The Friend Tactic</source>
        <translation>Chiêu giả danh bạn bè</translation>
    </message>
    <message id="The Friendly Bank">
        <source>The Friendly Bank</source>
        <translation>Ngân hàng thân thiện</translation>
    </message>
    <message id="The Government Maneuver">
        <source>The Government Maneuver</source>
        <translation>Chiêu giả danh cơ quan nhà nước</translation>
    </message>
    <message id="The Tax Communication">
        <source>The Tax Communication</source>
        <translation>Thông báo thuế</translation>
    </message>
    <message id="The Victim">
        <source>The Victim</source>
        <translation>Giả làm nạn nhân</translation>
    </message>
    <message id="The Virus or Compromised Account Scare">
        <source>The Virus or Compromised Account Scare</source>
        <translation>Dọa nhiễm virus hoặc tài khoản bị xâm nhập</translation>
    </message>
    <message id="A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.">
        <source>A message claims to come from your bank or card issuer and says a payment was blocked, a card was frozen or a strange transfer needs your approval. The link leads to a copy of the bank's login page that records your password, card number or one-time code. Real banks never ask for these by e-mail: check the sender's domain, hover over links, and open your banking app yourself instead of clicking.</source>
        <translation>Một thư tự xưng là của ngân hàng hoặc đơn vị phát hành thẻ của bạn, thông báo rằng một khoản thanh toán bị chặn, thẻ bị đóng băng hoặc một giao dịch chuyển tiền lạ cần bạn phê duyệt. Liên kết dẫn đến một trang đăng nhập giả mạo ngân hàng, nơi ghi lại mật khẩu, số thẻ hoặc mã dùng một lần của bạn. Ngân hàng thật không bao giờ yêu cầu những thông tin này qua email: hãy kiểm tra tên miền người gửi, di chuột lên liên kết để xem địa chỉ thật, và tự mở ứng dụng ngân hàng thay vì nhấp vào liên kết.</translation>
    </message>
    <message id="A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.">
        <source>A fake courier tells you a parcel could not be delivered, is held at customs or needs a small redelivery fee. The goal is to get your card details through a tracking link or to make you open a so-called shipping label that is really malware. Ask yourself whether you expect a parcel, compare the sender with the carrier you actually use, and track shipments only on the shop's or carrier's own site.</source>
        <translation>Một đơn vị giao hàng giả mạo báo rằng bưu kiện của bạn không thể giao, đang bị giữ tại hải quan hoặc cần trả một khoản phí nhỏ để giao lại. Mục đích là lấy thông tin thẻ của bạn qua một liên kết theo dõi đơn hàng, hoặc khiến bạn mở một tệp được gọi là nhãn vận chuyển nhưng thực chất là phần mềm độc hại. Hãy tự hỏi liệu mình có đang chờ bưu kiện nào không, so sánh người gửi với đơn vị vận chuyển mà bạn thực sự sử dụng, và chỉ theo dõi đơn hàng trên trang web chính thức của cửa hàng hoặc đơn vị vận chuyển.</translation>
    </message>
    <message id="The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.">
        <source>The attacker poses as your director or a senior manager and asks for an urgent, confidential favour: a wire transfer to a new supplier, gift cards, or a change of payroll bank details. The sender address often differs by one character from the real one or is a private webmail account. Secrecy, time pressure and a request to skip the usual procedure are the warning signs; confirm by phone on a known number.</source>
        <translation>Kẻ tấn công giả danh giám đốc hoặc một lãnh đạo cấp cao của bạn và nhờ một việc gấp, cần giữ bí mật: chuyển khoản cho một nhà cung cấp mới, mua thẻ quà tặng, hoặc thay đổi tài khoản ngân hàng nhận lương. Địa chỉ người gửi thường chỉ khác địa chỉ thật một ký tự, hoặc là một tài khoản email cá nhân trên nền web. Yêu cầu giữ bí mật, áp lực thời gian và đề nghị bỏ qua quy trình thông thường là những dấu hiệu cảnh báo; hãy gọi điện xác nhận qua một số điện thoại mà bạn đã biết.</translation>
    </message>
    <message id="You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.">
        <source>You are told that an invoice is unpaid, a subscription renewal failed or you were charged twice, and you must update your payment details or open the attached invoice. Fraudsters count on the worry of a lost service or an unexpected bill. Look for invoices you never ordered, generic greetings and odd attachments, and check your account by signing in directly rather than through the message.</source>
        <translation>Bạn được thông báo rằng một hóa đơn chưa được thanh toán, việc gia hạn gói dịch vụ đã thất bại hoặc bạn bị trừ tiền hai lần, và bạn phải cập nhật thông tin thanh toán hoặc mở hóa đơn đính kèm. Kẻ lừa đảo lợi dụng nỗi lo bị gián đoạn dịch vụ hoặc nhận một hóa đơn bất ngờ. Hãy để ý những hóa đơn cho thứ bạn chưa từng đặt mua, lời chào chung chung và tệp đính kèm lạ, và kiểm tra tài khoản bằng cách tự đăng nhập trực tiếp thay vì qua thư.</translation>
    </message>
    <message id="The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.">
        <source>The e-mail asks you to verify, confirm or review your account as part of a routine security check, a mailbox clean-up or an IT audit. It looks harmless and official, but the confirm button opens a fake sign-in page. Genuine services rarely ask you to re-enter a password out of the blue; check where the link really leads and, when in doubt, ask your IT helpdesk through a known channel.</source>
        <translation>Email yêu cầu bạn xác minh, xác nhận hoặc rà soát tài khoản trong khuôn khổ một đợt kiểm tra bảo mật định kỳ, dọn dẹp hộp thư hoặc kiểm tra hệ thống CNTT. Thư trông vô hại và chính thức, nhưng nút xác nhận lại mở ra một trang đăng nhập giả mạo. Các dịch vụ thật hiếm khi đột ngột yêu cầu bạn nhập lại mật khẩu; hãy kiểm tra xem liên kết thực sự dẫn đến đâu và, khi còn nghi ngờ, hãy hỏi bộ phận hỗ trợ CNTT qua một kênh liên lạc quen thuộc.</translation>
    </message>
    <message id="You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.">
        <source>You have supposedly won a prize, a lottery, a voucher or a free phone, often in a contest you never entered. To claim it you must pay a small fee, give your bank details or fill in a form full of personal data. A prize that costs money is not a prize. Unknown senders, excited wording, many exclamation marks and a short claim deadline give this trick away.</source>
        <translation>Bạn được cho là đã trúng một giải thưởng, xổ số, phiếu quà tặng hoặc một chiếc điện thoại miễn phí, thường là từ một cuộc thi mà bạn chưa từng tham gia. Để nhận thưởng, bạn phải trả một khoản phí nhỏ, cung cấp thông tin ngân hàng hoặc điền vào một biểu mẫu đòi rất nhiều thông tin cá nhân. Giải thưởng mà phải trả tiền thì không phải là giải thưởng. Người gửi lạ, lời lẽ phấn khích, nhiều dấu chấm than và thời hạn nhận thưởng ngắn là những dấu hiệu để nhận ra chiêu lừa này.</translation>
    </message>
    <message id="The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.">
        <source>The message warns that something is about to expire: your password, your mailbox storage, a domain name, a licence or your loyalty points. Unless you act before a close deadline, you will supposedly lose access or data. The short deadline is there to stop you from thinking. Services show such notices inside their own app or site, so go there directly instead of following the link.</source>
        <translation>Thư cảnh báo rằng một thứ gì đó sắp hết hạn: mật khẩu, dung lượng hộp thư, tên miền, giấy phép hoặc điểm thưởng khách hàng thân thiết của bạn. Nếu không hành động trước một thời hạn rất gần, bạn sẽ bị mất quyền truy cập hoặc dữ liệu, theo lời họ nói. Thời hạn ngắn được đặt ra để bạn không kịp suy nghĩ. Các dịch vụ hiển thị những thông báo như vậy ngay trong ứng dụng hoặc trang web của họ, vì vậy hãy tự truy cập trực tiếp thay vì nhấp vào liên kết.</translation>
    </message>
    <message id="The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.">
        <source>The scammer writes as a friend, relative or colleague, sometimes from a hacked account, sometimes from a look-alike address. The tone is casual and personal: a shared document to look at, photos to see, or a plea for a quick loan because they are stuck abroad. Check whether the style and the address really match the person, and contact them another way before you click or pay.</source>
        <translation>Kẻ lừa đảo viết thư dưới danh nghĩa bạn bè, người thân hoặc đồng nghiệp, đôi khi từ một tài khoản đã bị chiếm đoạt, đôi khi từ một địa chỉ trông gần giống địa chỉ thật. Giọng văn thân mật và mang tính cá nhân: một tài liệu được chia sẻ cần xem, vài bức ảnh, hoặc lời nhờ vay tiền gấp vì đang bị kẹt ở nước ngoài. Hãy kiểm tra xem văn phong và địa chỉ có thực sự khớp với người đó không, và liên hệ với họ bằng cách khác trước khi nhấp vào liên kết hay chuyển tiền.</translation>
    </message>
    <message id="Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.">
        <source>Instead of a threat, the fake bank offers something pleasant: a refund, a cashback bonus, a better interest rate or a new security feature to activate. The friendly tone lowers your guard, and the link or form then collects your login and card data. A bank offer that requires your password, PIN or full card number is always a scam, however kind the wording.</source>
        <translation>Thay vì đe dọa, ngân hàng giả mạo lại đưa ra một điều dễ chịu: một khoản hoàn tiền, tiền thưởng hoàn tiền khi chi tiêu, lãi suất tốt hơn hoặc một tính năng bảo mật mới cần kích hoạt. Giọng điệu thân thiện khiến bạn mất cảnh giác, rồi liên kết hoặc biểu mẫu sẽ thu thập thông tin đăng nhập và thông tin thẻ của bạn. Một ưu đãi ngân hàng đòi mật khẩu, mã PIN hoặc số thẻ đầy đủ của bạn luôn là lừa đảo, dù lời lẽ có tử tế đến đâu.</translation>
    </message>
    <message id="The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.">
        <source>The sender pretends to be a ministry, the police, a court, a city hall or a public benefit office. It announces a fine, an investigation, a benefit to claim or a document to renew, and asks for a payment or your identity details. Public bodies do not demand payment by gift card or by link in an e-mail; check the address carefully and look up the agency's contact details yourself.</source>
        <translation>Người gửi giả danh một bộ, cơ quan công an, tòa án, ủy ban nhân dân hoặc cơ quan chi trả trợ cấp. Thư thông báo về một khoản tiền phạt, một cuộc điều tra, một khoản trợ cấp cần nhận hoặc một giấy tờ cần gia hạn, rồi yêu cầu bạn thanh toán hoặc cung cấp thông tin nhận dạng cá nhân. Cơ quan nhà nước không yêu cầu thanh toán bằng thẻ quà tặng hay qua liên kết trong email; hãy kiểm tra kỹ địa chỉ và tự tra cứu thông tin liên hệ của cơ quan đó.</translation>
    </message>
    <message id="A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.">
        <source>A message claims to come from the tax office and announces a tax refund, an error in your return or an overdue tax payment with penalties. It asks you to confirm your bank details or download a form. Tax offices do not send refunds by e-mail link and do not ask for card details this way. Watch for look-alike government domains, urgent deadlines and attachments you were not expecting.</source>
        <translation>Một thư tự xưng là của cơ quan thuế, thông báo về khoản hoàn thuế, sai sót trong tờ khai của bạn hoặc khoản thuế quá hạn kèm tiền phạt. Thư yêu cầu bạn xác nhận thông tin ngân hàng hoặc tải xuống một biểu mẫu. Cơ quan thuế không hoàn thuế qua liên kết trong email và không yêu cầu thông tin thẻ theo cách này. Hãy cảnh giác với những tên miền nhái trang của cơ quan nhà nước, thời hạn gấp gáp và tệp đính kèm mà bạn không hề chờ đợi.</translation>
    </message>
    <message id="The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.">
        <source>The writer presents himself or herself as a victim: a stranded traveller, a sick person, a widow with a blocked inheritance or a charity after a disaster. The story is moving and asks for money, or offers you a share of a fortune in return for a small advance. Emotional pressure, an unknown sender and payment by transfer, gift card or cryptocurrency are the tell-tale signs.</source>
        <translation>Người viết tự nhận mình là nạn nhân: một du khách bị mắc kẹt, một người bệnh, một góa phụ có khoản thừa kế bị phong tỏa hoặc một tổ chức từ thiện sau thảm họa. Câu chuyện rất cảm động và xin tiền, hoặc hứa chia cho bạn một phần tài sản lớn để đổi lấy một khoản ứng trước nhỏ. Áp lực cảm xúc, người gửi lạ và yêu cầu thanh toán bằng chuyển khoản, thẻ quà tặng hoặc tiền mã hóa là những dấu hiệu nhận biết.</translation>
    </message>
    <message id="You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.">
        <source>You are told that your computer is infected, that your account was hacked or that someone signed in from another country. To fix it you must click at once, install a tool, call a support number or reset your password on a linked page. Fear makes people act fast. Real security alerts never ask you to install software from an e-mail; sign in through the usual site to check your account.</source>
        <translation>Bạn được thông báo rằng máy tính của mình bị nhiễm virus, tài khoản đã bị xâm nhập hoặc có người đăng nhập từ một quốc gia khác. Để khắc phục, bạn phải nhấp ngay, cài đặt một công cụ, gọi đến một số điện thoại hỗ trợ hoặc đặt lại mật khẩu trên trang được liên kết. Nỗi sợ hãi khiến người ta hành động vội vàng. Cảnh báo bảo mật thật không bao giờ yêu cầu bạn cài đặt phần mềm từ email; hãy đăng nhập qua trang web quen thuộc để kiểm tra tài khoản.</translation>
    </message>
    <message id="&quot;$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***&quot;">
        <source>"$$$ WIN N0W !!! &gt;&gt;&gt; Click here &lt;&lt;&lt; ***"</source>
        <translation>"$$$ TRÚNG THƯỞNG NGAY !!! &gt;&gt;&gt; Bấm vào đây &lt;&lt;&lt; ***"</translation>
    </message>
    <message id="&quot;Dear costumer, we has detected a unusual activity on you account.&quot;">
        <source>"Dear costumer, we has detected a unusual activity on you account."</source>
        <translation>"Kính gữi quý khách, chúng tôi đã phác hiện hoạt đông bất thường trên tài khoảng của bạn."</translation>
    </message>
    <message id="&quot;If you do not act within 12 hours your account will be permanently deleted.&quot;">
        <source>"If you do not act within 12 hours your account will be permanently deleted."</source>
        <translation>"Nếu bạn không thực hiện trong vòng 12 giờ, tài khoản của bạn sẽ bị xoá vĩnh viễn."</translation>
    </message>
    <message id="A &quot;new&quot; security alert dated 2009 that just arrived in your inbox.">
        <source>A "new" security alert dated 2009 that just arrived in your inbox.</source>
        <translation>Một cảnh báo bảo mật "mới" ghi ngày năm 2009 vừa đến hộp thư của bạn.</translation>
    </message>
    <message id="A bank message with broken layout, clashing colours and no proper signature or contact details.">
        <source>A bank message with broken layout, clashing colours and no proper signature or contact details.</source>
        <translation>Một thư của ngân hàng có bố cục vỡ, màu sắc loè loẹt, không có chữ ký hay thông tin liên hệ đàng hoàng.</translation>
    </message>
    <message id="A delivery note sent as delivery_note.html or a document as report.iso.">
        <source>A delivery note sent as delivery_note.html or a document as report.iso.</source>
        <translation>Một phiếu giao hàng được gửi dưới dạng delivery_note.html hoặc một tài liệu dưới dạng report.iso.</translation>
    </message>
    <message id="A link leads somewhere other than the text it shows, or to an unknown or look-alike site">
        <source>A link leads somewhere other than the text it shows, or to an unknown or look-alike site</source>
        <translation>Một liên kết dẫn đến nơi khác với dòng chữ nó hiển thị, hoặc đến một trang lạ hay trang giả mạo</translation>
    </message>
    <message id="A logo with the right colours but a slightly changed name or shape.">
        <source>A logo with the right colours but a slightly changed name or shape.</source>
        <translation>Một logo đúng màu sắc nhưng tên hoặc hình dạng bị thay đổi một chút.</translation>
    </message>
    <message id="A message from an unknown sender with no subject line and only a link in the body.">
        <source>A message from an unknown sender with no subject line and only a link in the body.</source>
        <translation>Một thư từ người gửi lạ, không có tiêu đề và nội dung chỉ có một liên kết.</translation>
    </message>
    <message id="A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.">
        <source>A message that keeps naming a well-known shop to look trustworthy while the link goes elsewhere.</source>
        <translation>Một thư liên tục nhắc tên một cửa hàng nổi tiếng để tạo lòng tin, trong khi liên kết lại dẫn đến nơi khác.</translation>
    </message>
    <message id="An address ending in @examp1e-bank.test instead of @example-bank.test.">
        <source>An address ending in @examp1e-bank.test instead of @example-bank.test.</source>
        <translation>Một địa chỉ kết thúc bằng @examp1e-bank.test thay vì @example-bank.test.</translation>
    </message>
    <message id="An attachment called invoice.pdf.exe, setup.scr or update.js.">
        <source>An attachment called invoice.pdf.exe, setup.scr or update.js.</source>
        <translation>Một tệp đính kèm tên là invoice.pdf.exe, setup.scr hoặc update.js.</translation>
    </message>
    <message id="An attachment named doc_88231_xx__final(2)!!.zip.">
        <source>An attachment named doc_88231_xx__final(2)!!.zip.</source>
        <translation>Một tệp đính kèm có tên doc_88231_xx__final(2)!!.zip.</translation>
    </message>
    <message id="An email has an empty subject is very likely a phishing email">
        <source>An email has an empty subject is very likely a phishing email</source>
        <translation>Email không có tiêu đề rất có thể là email lừa đảo</translation>
    </message>
    <message id="An invoice attached from a company you have never ordered anything from.">
        <source>An invoice attached from a company you have never ordered anything from.</source>
        <translation>Một hoá đơn đính kèm từ một công ty mà bạn chưa bao giờ đặt mua gì.</translation>
    </message>
    <message id="An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.">
        <source>An unsubscribe link that points to http://203.0.113.7/unsub.php?id=8812.</source>
        <translation>Một liên kết huỷ đăng ký trỏ đến http://203.0.113.7/unsub.php?id=8812.</translation>
    </message>
    <message id="Contains the name of a known company">
        <source>Contains the name of a known company</source>
        <translation>Chứa tên một công ty nổi tiếng</translation>
    </message>
    <message id="Email body contains a known brand image">
        <source>Email body contains a known brand image</source>
        <translation>Nội dung email chứa hình ảnh của một thương hiệu nổi tiếng</translation>
    </message>
    <message id="Email body contains a known brand name">
        <source>Email body contains a known brand name</source>
        <translation>Nội dung email chứa tên một thương hiệu nổi tiếng</translation>
    </message>
    <message id="Email body contains some font issues">
        <source>Email body contains some font issues</source>
        <translation>Nội dung email có lỗi phông chữ</translation>
    </message>
    <message id="Email domain very close to know company name">
        <source>Email domain very close to know company name</source>
        <translation>Tên miền email rất giống tên một công ty nổi tiếng</translation>
    </message>
    <message id="Email subject contains some font issues">
        <source>Email subject contains some font issues</source>
        <translation>Tiêu đề email có lỗi phông chữ</translation>
    </message>
    <message id="Empty Body">
        <source>Empty Body</source>
        <translation>Nội dung trống</translation>
    </message>
    <message id="Empty Subject">
        <source>Empty Subject</source>
        <translation>Tiêu đề trống</translation>
    </message>
    <message id="Error in text">
        <source>Error in text</source>
        <translation>Lỗi trong văn bản</translation>
    </message>
    <message id="Extension is executable">
        <source>Extension is executable</source>
        <translation>Phần mở rộng thuộc loại tệp thực thi</translation>
    </message>
    <message id="Extension is weird">
        <source>Extension is weird</source>
        <translation>Phần mở rộng bất thường</translation>
    </message>
    <message id="Font issues">
        <source>Font issues</source>
        <translation>Lỗi phông chữ</translation>
    </message>
    <message id="Footer contains a known brand name">
        <source>Footer contains a known brand name</source>
        <translation>Phần chân thư chứa tên một thương hiệu nổi tiếng</translation>
    </message>
    <message id="Footer contains some weird links">
        <source>Footer contains some weird links</source>
        <translation>Phần chân thư chứa liên kết đáng ngờ</translation>
    </message>
    <message id="Footer: &quot;(c) Northwind Parcels Group&quot; under a message sent from a free webmail address.">
        <source>Footer: "(c) Northwind Parcels Group" under a message sent from a free webmail address.</source>
        <translation>Chân thư: "(c) Northwind Parcels Group" bên dưới một thư được gửi từ một địa chỉ email miễn phí.</translation>
    </message>
    <message id="From: &quot;Claire Dubois, HR&quot; &lt;kevin.stone77@example.net&gt;">
        <source>From: "Claire Dubois, HR" &lt;kevin.stone77@example.net&gt;</source>
        <translation>Người gửi: "Claire Dubois, Phòng Nhân sự" &lt;kevin.stone77@example.net&gt;</translation>
    </message>
    <message id="From: &quot;Northwlnd Parcel Service&quot; instead of &quot;Northwind Parcel&quot;.">
        <source>From: "Northwlnd Parcel Service" instead of "Northwind Parcel".</source>
        <translation>Người gửi: "Northwlnd Parcel Service" thay vì "Northwind Parcel".</translation>
    </message>
    <message id="From: &quot;Peter Lang&quot; but the message is signed &quot;Best regards, Maria Koenig, CFO&quot;.">
        <source>From: "Peter Lang" but the message is signed "Best regards, Maria Koenig, CFO".</source>
        <translation>Người gửi: "Peter Lang" nhưng thư lại ký tên "Trân trọng, Maria Koenig, Giám đốc Tài chính".</translation>
    </message>
    <message id="From: &quot;Xx Support Teamm 2291&quot; &lt;info@example.net&gt;">
        <source>From: "Xx Support Teamm 2291" &lt;info@example.net&gt;</source>
        <translation>Người gửi: "Xx Support Teamm 2291" &lt;info@example.net&gt;</translation>
    </message>
    <message id="From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.">
        <source>From: security@bank-alerts-7731.example.net for a bank whose site is bank.example.</source>
        <translation>Người gửi: security@bank-alerts-7731.example.net, trong khi trang web của ngân hàng là bank.example.</translation>
    </message>
    <message id="Images are not well placed">
        <source>Images are not well placed</source>
        <translation>Hình ảnh bị đặt sai vị trí</translation>
    </message>
    <message id="Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message">
        <source>Images are stretched, blurred, overlap the text or sit in odd places, as in a hasty copy of a real message</source>
        <translation>Hình ảnh bị kéo giãn, mờ, đè lên chữ hoặc nằm sai chỗ, giống như một bản sao vội vàng của thư thật</translation>
    </message>
    <message id="Logo close to a known company">
        <source>Logo close to a known company</source>
        <translation>Logo gần giống logo của một công ty nổi tiếng</translation>
    </message>
    <message id="Logo of a company used">
        <source>Logo of a company used</source>
        <translation>Sử dụng logo của một công ty</translation>
    </message>
    <message id="One or more links point to a weird URL">
        <source>One or more links point to a weird URL</source>
        <translation>Một hoặc nhiều liên kết trỏ đến URL đáng ngờ</translation>
    </message>
    <message id="One or more links point to a weird url">
        <source>One or more links point to a weird url</source>
        <translation>Một hoặc nhiều liên kết trỏ đến URL đáng ngờ</translation>
    </message>
    <message id="Only an attachment, no text at all.">
        <source>Only an attachment, no text at all.</source>
        <translation>Chỉ có một tệp đính kèm, hoàn toàn không có chữ nào.</translation>
    </message>
    <message id="Receiver email is a mailing list that I do not know">
        <source>Receiver email is a mailing list that I do not know</source>
        <translation>Email người nhận là một danh sách thư mà tôi không biết</translation>
    </message>
    <message id="Receiver email is weird">
        <source>Receiver email is weird</source>
        <translation>Email người nhận bất thường</translation>
    </message>
    <message id="Receiver name is weird">
        <source>Receiver name is weird</source>
        <translation>Tên người nhận bất thường</translation>
    </message>
    <message id="Sender name does not correspond to the email user">
        <source>Sender name does not correspond to the email user</source>
        <translation>Tên người gửi không khớp với chủ địa chỉ email</translation>
    </message>
    <message id="Sender name is close to a known brand">
        <source>Sender name is close to a known brand</source>
        <translation>Tên người gửi gần giống một thương hiệu nổi tiếng</translation>
    </message>
    <message id="Senders email is weird">
        <source>Senders email is weird</source>
        <translation>Email người gửi đáng ngờ</translation>
    </message>
    <message id="Senders name is weird">
        <source>Senders name is weird</source>
        <translation>Tên người gửi bất thường</translation>
    </message>
    <message id="Sending time is empty">
        <source>Sending time is empty</source>
        <translation>Thời gian gửi bị trống</translation>
    </message>
    <message id="Sending time is in the future">
        <source>Sending time is in the future</source>
        <translation>Thời gian gửi là một thời điểm trong tương lai</translation>
    </message>
    <message id="Sending time unkown or empty">
        <source>Sending time unkown or empty</source>
        <translation>Thời gian gửi không rõ hoặc bị trống</translation>
    </message>
    <message id="Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.">
        <source>Sent from payroll@company.example but asks you to reply to payroll.dept@example.net.</source>
        <translation>Được gửi từ payroll@company.example nhưng lại yêu cầu bạn trả lời đến payroll.dept@example.net.</translation>
    </message>
    <message id="Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.">
        <source>Several fonts and sizes mixed in one paragraph, or words in odd bold capitals.</source>
        <translation>Nhiều phông chữ và cỡ chữ trộn lẫn trong cùng một đoạn, hoặc có những từ viết hoa in đậm một cách kỳ quặc.</translation>
    </message>
    <message id="Subject: &quot;Important notice regarding your account security status update verification required immediately to avoid suspension&quot;.">
        <source>Subject: "Important notice regarding your account security status update verification required immediately to avoid suspension".</source>
        <translation>Tiêu đề: "Thông báo quan trọng về việc cập nhật trạng thái bảo mật tài khoản của bạn cần xác minh ngay lập tức để tránh bị tạm khoá".</translation>
    </message>
    <message id="Subject: &quot;Northwind Parcel: good news&quot; while the body only asks you to fill in a survey for a gift card.">
        <source>Subject: "Northwind Parcel: good news" while the body only asks you to fill in a survey for a gift card.</source>
        <translation>Tiêu đề: "Northwind Parcel: tin vui" trong khi nội dung chỉ yêu cầu bạn điền khảo sát để nhận thẻ quà tặng.</translation>
    </message>
    <message id="Subject: &quot;Re: your document...&quot; or just &quot;Hello dear&quot; from someone you have never written to.">
        <source>Subject: "Re: your document..." or just "Hello dear" from someone you have never written to.</source>
        <translation>Tiêu đề: "Re: tài liệu của bạn..." hoặc chỉ "Chào bạn thân mến" từ một người bạn chưa từng liên lạc.</translation>
    </message>
    <message id="Subject: &quot;URGENT: confirm your details within 24 hours&quot;.">
        <source>Subject: "URGENT: confirm your details within 24 hours".</source>
        <translation>Tiêu đề: "KHẨN: hãy xác nhận thông tin của bạn trong vòng 24 giờ".</translation>
    </message>
    <message id="Subject: &quot;Y0ur acount has been SUSPENDDED&quot; or letters mixed from different alphabets.">
        <source>Subject: "Y0ur acount has been SUSPENDDED" or letters mixed from different alphabets.</source>
        <translation>Tiêu đề: "Tài khoảng của bạn đã bị TẠM KHOÁÁ" hoặc chữ cái trộn lẫn từ nhiều bảng chữ khác nhau.</translation>
    </message>
    <message id="The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension">
        <source>The attachment is a program that runs when opened, such as .exe, .scr or .js, sometimes hidden behind a double extension</source>
        <translation>Tệp đính kèm là một chương trình sẽ chạy khi mở, như .exe, .scr hoặc .js, đôi khi được giấu sau một phần mở rộng kép</translation>
    </message>
    <message id="The attachment name is weird">
        <source>The attachment name is weird</source>
        <translation>Tên tệp đính kèm kỳ lạ</translation>
    </message>
    <message id="The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document">
        <source>The attachment's file type does not suit what it claims to be, such as a web page or a disk image instead of a document</source>
        <translation>Loại tệp của tệp đính kèm không khớp với thứ nó tự nhận, chẳng hạn một trang web hoặc tệp ảnh đĩa thay vì một tài liệu</translation>
    </message>
    <message id="The body contains another email address that is different from the senders email">
        <source>The body contains another email address that is different from the senders email</source>
        <translation>Nội dung thư chứa một địa chỉ email khác với email của người gửi</translation>
    </message>
    <message id="The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand">
        <source>The body relies on a well-known brand name to win your trust, but the sender or the links do not belong to that brand</source>
        <translation>Nội dung thư dựa vào tên một thương hiệu nổi tiếng để lấy lòng tin của bạn, nhưng người gửi hoặc các liên kết không thuộc về thương hiệu đó</translation>
    </message>
    <message id="The e-mail is addressed to &quot;Dear Valued Customer&quot; or to a name that is not yours.">
        <source>The e-mail is addressed to "Dear Valued Customer" or to a name that is not yours.</source>
        <translation>Thư mở đầu bằng "Kính gửi Quý khách hàng thân mến" hoặc gửi tới một cái tên không phải của bạn.</translation>
    </message>
    <message id="The email body is empty">
        <source>The email body is empty</source>
        <translation>Nội dung email trống</translation>
    </message>
    <message id="The email body request is weird">
        <source>The email body request is weird</source>
        <translation>Yêu cầu trong nội dung email bất thường</translation>
    </message>
    <message id="The email contains an attachment file with a weird name">
        <source>The email contains an attachment file with a weird name</source>
        <translation>Email chứa tệp đính kèm có tên kỳ lạ</translation>
    </message>
    <message id="The email contains some urgency/deadline messages">
        <source>The email contains some urgency/deadline messages</source>
        <translation>Email chứa thông điệp hối thúc hoặc đặt hạn chót</translation>
    </message>
    <message id="The email has been sent with the sending time is very old">
        <source>The email has been sent with the sending time is very old</source>
        <translation>Email có thời gian gửi từ rất lâu</translation>
    </message>
    <message id="The email subject is too long">
        <source>The email subject is too long</source>
        <translation>Tiêu đề email quá dài</translation>
    </message>
    <message id="The email subject is weird">
        <source>The email subject is weird</source>
        <translation>Tiêu đề email kỳ lạ</translation>
    </message>
    <message id="The email subject requires an urgency/deadline action">
        <source>The email subject requires an urgency/deadline action</source>
        <translation>Tiêu đề email đòi hành động khẩn cấp hoặc trước hạn chót</translation>
    </message>
    <message id="The footer make a reference to known brand or uses a word very close to a known brand name">
        <source>The footer make a reference to known brand or uses a word very close to a known brand name</source>
        <translation>Phần chân thư nhắc đến một thương hiệu nổi tiếng hoặc dùng từ rất giống tên một thương hiệu nổi tiếng</translation>
    </message>
    <message id="The global display is not professional">
        <source>The global display is not professional</source>
        <translation>Tổng thể trình bày thiếu chuyên nghiệp</translation>
    </message>
    <message id="The logo company is similar with a famous company">
        <source>The logo company is similar with a famous company</source>
        <translation>Logo công ty giống logo của một công ty nổi tiếng</translation>
    </message>
    <message id="The logo overlaps the text, is stretched, or appears in the middle of a sentence.">
        <source>The logo overlaps the text, is stretched, or appears in the middle of a sentence.</source>
        <translation>Logo đè lên chữ, bị kéo giãn hoặc xuất hiện giữa một câu.</translation>
    </message>
    <message id="The mailbox shows no date at all for the message.">
        <source>The mailbox shows no date at all for the message.</source>
        <translation>Hộp thư hoàn toàn không hiển thị ngày gửi của thư.</translation>
    </message>
    <message id="The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process">
        <source>The message asks for something unusual, such as passwords, payments, gift cards or secrecy, outside the normal process</source>
        <translation>Thư yêu cầu điều bất thường như mật khẩu, thanh toán, thẻ quà tặng hoặc giữ bí mật, nằm ngoài quy trình thông thường</translation>
    </message>
    <message id="The message carries an attachment that you did not ask for and do not expect from this sender">
        <source>The message carries an attachment that you did not ask for and do not expect from this sender</source>
        <translation>Thư có tệp đính kèm mà bạn không yêu cầu và không hề chờ đợi từ người gửi này</translation>
    </message>
    <message id="The message claims to have been sent on a date that has not come yet">
        <source>The message claims to have been sent on a date that has not come yet</source>
        <translation>Thư cho biết nó được gửi vào một ngày chưa đến</translation>
    </message>
    <message id="The message greets you with a generic title or with a name that is not yours">
        <source>The message greets you with a generic title or with a name that is not yours</source>
        <translation>Thư chào bạn bằng một danh xưng chung chung hoặc bằng một cái tên không phải của bạn</translation>
    </message>
    <message id="The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details">
        <source>The message looks careless as a whole: broken layout, clashing colours, no proper signature or contact details</source>
        <translation>Tổng thể thư trông cẩu thả: bố cục lộn xộn, màu sắc chói, không có chữ ký hay thông tin liên hệ đàng hoàng</translation>
    </message>
    <message id="The message was not sent to your own address, or it hides who it was sent to">
        <source>The message was not sent to your own address, or it hides who it was sent to</source>
        <translation>Thư không được gửi đến địa chỉ của chính bạn, hoặc che giấu danh sách người nhận</translation>
    </message>
    <message id="The name shown as the sender does not match the address the message really comes from">
        <source>The name shown as the sender does not match the address the message really comes from</source>
        <translation>Tên hiển thị của người gửi không khớp với địa chỉ thực sự gửi thư</translation>
    </message>
    <message id="The person or company that signs the message is not the one shown as the sender">
        <source>The person or company that signs the message is not the one shown as the sender</source>
        <translation>Người hoặc công ty ký tên trong thư không phải là người gửi được hiển thị</translation>
    </message>
    <message id="The real logo of your bank at the top of a message sent from an unrelated address.">
        <source>The real logo of your bank at the top of a message sent from an unrelated address.</source>
        <translation>Logo thật của ngân hàng bạn ở đầu một thư được gửi từ một địa chỉ chẳng liên quan.</translation>
    </message>
    <message id="The receiver email is a mailing list that I have never seen before">
        <source>The receiver email is a mailing list that I have never seen before</source>
        <translation>Email người nhận là một danh sách thư mà tôi chưa từng thấy</translation>
    </message>
    <message id="The sender name contains a known brand or is close to a known brand">
        <source>The sender name contains a known brand or is close to a known brand</source>
        <translation>Tên người gửi chứa hoặc gần giống tên một thương hiệu nổi tiếng</translation>
    </message>
    <message id="The sender's domain imitates a known company's domain with a swapped, added or missing character">
        <source>The sender's domain imitates a known company's domain with a swapped, added or missing character</source>
        <translation>Tên miền của người gửi bắt chước tên miền của một công ty nổi tiếng, chỉ khác một ký tự bị thay, thêm hoặc bớt</translation>
    </message>
    <message id="The senders email contain the name or domain name is weird">
        <source>The senders email contain the name or domain name is weird</source>
        <translation>Tên hoặc tên miền trong email người gửi đáng ngờ</translation>
    </message>
    <message id="The senders name is weird">
        <source>The senders name is weird</source>
        <translation>Tên người gửi bất thường</translation>
    </message>
    <message id="The sending time is too old">
        <source>The sending time is too old</source>
        <translation>Thời gian gửi đã quá cũ</translation>
    </message>
    <message id="The signature in the footer does not correspond to the name of the mail sender">
        <source>The signature in the footer does not correspond to the name of the mail sender</source>
        <translation>Chữ ký ở phần chân thư không khớp với tên người gửi</translation>
    </message>
    <message id="The subject contains the name of a known company, but the content does not relate to that company">
        <source>The subject contains the name of a known company, but the content does not relate to that company</source>
        <translation>Tiêu đề chứa tên một công ty nổi tiếng nhưng nội dung không liên quan đến công ty đó</translation>
    </message>
    <message id="The subject is much longer than a normal subject line and piles up alarming words to look official">
        <source>The subject is much longer than a normal subject line and piles up alarming words to look official</source>
        <translation>Tiêu đề dài hơn nhiều so với bình thường và dồn dập những từ ngữ gây hoảng sợ để trông có vẻ chính thức</translation>
    </message>
    <message id="The subject is too short or the sentence is incomplete or unusual">
        <source>The subject is too short or the sentence is incomplete or unusual</source>
        <translation>Tiêu đề quá ngắn, hoặc câu chữ không trọn vẹn hay bất thường</translation>
    </message>
    <message id="The text has spelling, grammar or translation mistakes that a real company would not send">
        <source>The text has spelling, grammar or translation mistakes that a real company would not send</source>
        <translation>Văn bản có lỗi chính tả, ngữ pháp hoặc lỗi dịch mà một công ty thật sẽ không gửi đi</translation>
    </message>
    <message id="The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.">
        <source>The text shows https://bank.example but the link really goes to http://bank-example.verify-login.test/x9.</source>
        <translation>Dòng chữ hiển thị https://bank.example nhưng liên kết thật ra dẫn đến http://bank-example.verify-login.test/x9.</translation>
    </message>
    <message id="There are some errors in email subject, such as: grammar, typos, ...">
        <source>There are some errors in email subject, such as: grammar, typos, ...</source>
        <translation>Tiêu đề email có lỗi, chẳng hạn như: ngữ pháp, chính tả, ...</translation>
    </message>
    <message id="There are too many special characters in text">
        <source>There are too many special characters in text</source>
        <translation>Văn bản có quá nhiều ký tự đặc biệt</translation>
    </message>
    <message id="To: all-customers-2025@lists.example.net, a list you never subscribed to.">
        <source>To: all-customers-2025@lists.example.net, a list you never subscribed to.</source>
        <translation>Người nhận: all-customers-2025@lists.example.net, một danh sách bạn chưa bao giờ đăng ký.</translation>
    </message>
    <message id="To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.">
        <source>To: undisclosed-recipients, or an address that is not yours such as a.morgan1984@example.org.</source>
        <translation>Người nhận: undisclosed-recipients, hoặc một địa chỉ không phải của bạn như a.morgan1984@example.org.</translation>
    </message>
    <message id="Today is in 2025 but the message says it was sent on 14 March 2031.">
        <source>Today is in 2025 but the message says it was sent on 14 March 2031.</source>
        <translation>Bây giờ đang là năm 2025 nhưng thư ghi là được gửi ngày 14 tháng 3 năm 2031.</translation>
    </message>
    <message id="Too many special characters in text">
        <source>Too many special characters in text</source>
        <translation>Quá nhiều ký tự đặc biệt trong văn bản</translation>
    </message>
    <message id="Urgency/deadline message">
        <source>Urgency/deadline message</source>
        <translation>Thông điệp hối thúc/đặt hạn chót</translation>
    </message>
    <message id="Urgency/Deadline subject">
        <source>Urgency/Deadline subject</source>
        <translation>Tiêu đề hối thúc/đặt hạn chót</translation>
    </message>
    <message id="We do not wait for an attachment">
        <source>We do not wait for an attachment</source>
        <translation>Tôi không hề chờ đợi tệp đính kèm nào</translation>
    </message>
    <message id="Yet another email address in the body">
        <source>Yet another email address in the body</source>
        <translation>Thêm một địa chỉ email khác trong nội dung thư</translation>
    </message>
    <message id="Your manager asks you by e-mail to buy gift cards and send the codes back.">
        <source>Your manager asks you by e-mail to buy gift cards and send the codes back.</source>
        <translation>Quản lý của bạn yêu cầu qua email rằng bạn mua thẻ quà tặng rồi gửi lại các mã thẻ.</translation>
    </message>
</context>
</TS>
